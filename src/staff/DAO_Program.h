#pragma once
#include <QDate>
#include <QTime>

// The staff day book Program: signing in is clocking in.
class DAO_Program {
public:
    // Records the signed-in user's entry (first log-in of the business date, with a welcome)
    // or exit (every later one) on the working date, or on the next day when the working date
    // has no rows or its attendance is already closed.
    void setIngreso();
    void setIngreso(const QDate& fechaTrabajo, const QTime& ahora);
};
