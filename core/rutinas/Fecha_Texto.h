#pragma once
// A stored Date as the user reads it.

#include <QLocale>
#include <QString>

namespace fecha {
// A Date as a general date: the short date, then the time with seconds; the date is
// left out for day 0 and the time at midnight.
QString Texto_General(double d, const QLocale& local = QLocale());
} // namespace fecha
