#pragma once
#include <QDate>
#include <QVector>
#include <QWidget>

class BtnGeneral;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Asistencia Individual": the signed-in person's month as a calendar (Monday first) with the
// days they have in the day book in green, who is on a touched day, and the month's entries,
// exits and time worked. It only reads.
class DialogAsistIndividual : public QWidget {
    Q_OBJECT
public:
    explicit DialogAsistIndividual(QWidget* parent = nullptr);

    QDate FechaCalendario;
    QGroupBox* Frame1;                 // the calendar; its title is the month and year
    QVector<QPushButton*> MatCal;      // day d is MatCal[d]; 0 is never shown
    QPushButton* Label1;               // previous month
    QPushButton* Label3;               // next month
    QLabel* Label4;                    // the legend
    QLabel* lblNombre;
    QTableWidget* MSFlexGrid3;         // the month's attendance
    QTableWidget* MSFlexGrid1;         // who is on the touched day
    BtnGeneral* cmdCerrar;

    void CargarCalendario();
    void MesAnterior();
    void MesSiguiente();
    // The touched day: who is on it, and the person's month again.
    void MarcarProgramacion(const QDate& fecha);

private:
    QGridLayout* m_dias;
    void CargarAsistenciaMes();
};
