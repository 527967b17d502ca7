#pragma once

#include <QDateEdit>

namespace ui {

// A date picker with a drop-down calendar, showing day/month/four-digit year.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
};

} // namespace ui
