#include "ControlTypes.h"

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

} // namespace ControlTypes
