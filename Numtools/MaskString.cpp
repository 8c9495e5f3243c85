#include "MaskString.h"

#include "CodePoints.h"

TMaskString::TMaskString(QStringView text)
    : FText(CodePoints::Left(text, Capacity).toString()) {}
