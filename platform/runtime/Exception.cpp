#include <Numtools/Exception.h>

namespace Numtools {

Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString()) {}

EInvalidOp::EInvalidOp()
    : Exception(QStringLiteral("Opération en virgule flottante incorrecte")) {}

} // namespace Numtools
