#include "Exception.h"

Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FWhat(FMessage.toStdString()) {}

EInvalidOp::EInvalidOp()
    : Exception(QStringLiteral("Opération en virgule flottante incorrecte")) {}
