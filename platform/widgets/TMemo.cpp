#include "TMemo.h"

TMemo::TMemo(QWidget* AOwner)
    : QPlainTextEdit(AOwner) {
    setLineWrapMode(WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QStringList TMemo::Lines() const {
    return toPlainText().split(u'\n');
}

void TMemo::SetLines(const QStringList& Value) {
    setPlainText(Value.join(u'\n'));
}

QString TMemo::Line(int Index) const {
    return Lines().value(Index).left(MaxLineLength);
}
