#include <Numtools/ControlTypes.h>
#include <QApplication>
#include <QWidget>

namespace Numtools {

namespace ControlTypes {

QPalette::ColorRole PaletteRole(TColor color) {
    switch (color) {
    case clBtnFace:
        return QPalette::Button;
    case clWindow:
        return QPalette::Base;
    case clWindowFrame:
        return QPalette::WindowText;
    case clWindowText:
        return QPalette::Text;
    }
    return QPalette::Base;
}

void ApplyColor(QWidget& control, QPalette::ColorRole role, TColor color) {
    QPalette palette = control.palette();
    palette.setColor(role, ColorOf(color, QApplication::palette(&control)));
    control.setPalette(palette);
}

} // namespace ControlTypes

} // namespace Numtools
