#include "ui/commons/style.h"

namespace style {

QString textField()
{
    return QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #333333; border-radius: 10px;"
        " padding: 6px 10px; color: #222222; selection-background-color: #38A3A3; }"
        "QLineEdit:focus { border: 1px solid #38A3A3; }");
}

QString elevatedButton()
{
    return QStringLiteral(
        "QPushButton { background: #38A3A3; color: white; border: none; border-radius: 7px;"
        " padding: 6px 16px; font-weight: 600; }"
        "QPushButton:hover { background: #3FB3B3; }"
        "QPushButton:pressed { background: #2F8C8C; }"
        "QPushButton:focus { outline: none; border: 2px solid #225F5F; }"
        "QPushButton:disabled { background: #E0E0E0; color: #A0A0A0; }");
}

}  // namespace style
