#pragma once

#include "Exception.h"

// A stored layout that cannot be read: names the layout, the line (0 for the layout as a
// whole) and the fault.
class ELayoutError : public Exception {
public:
    ELayoutError(const QString& Layout, int Line, const QString& Fault);
};
