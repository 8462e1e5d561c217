#pragma once
#include "ui/touch/BriselButton.h"
#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QListWidget;
class BotonTactil;

// One month as six weeks of day buttons (Sunday first), with month and year steps, a year list
// and a list of dates painted light green. Today's day is green, the picked day red. Drawn
// at 2.6 times its design size so that every key and day is a fingertip.
class Almanaque : public QWidget {
    Q_OBJECT
public:
    static constexpr double kEscala = 2.6;

    explicit Almanaque(QWidget* parent = nullptr);

    QDate Value() const { return m_value; }
    void setValue(const QDate& d);
    void MonthUp_Click();
    void ListSelect(const QStringList& List);

    // Saved settings: "Value" (not written when it is the default, today on creation).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

    // The days in a month (Gregorian rule) and the button that shows a day of the month shown.
    static int DiasDelMes(int anio, int mes);
    int BotonDelDia(int dia) const { return m_primerDiaSemana + dia - 2; }

    QDate FechaMostrada() const { return m_fechaMostrada; }
    QString DiaElegido() const { return m_diaElegido; }
    int PrimerDiaSemana() const { return m_primerDiaSemana; }

    BriselButton* dateLabel[42];
    QLabel* MonthYearLabel;
    QLabel* lblMes;
    QLabel* lblYear;
    QLabel* lblFechaSeleccionada;
    QLabel* lblDias[7];
    QListWidget* lstYear;
    BotonTactil* MonthUp;
    BotonTactil* MonthDn;
    BotonTactil* YearUp;
    BotonTactil* YearDn;
    QLabel* PicBoton;
    QWidget* PicContenedor;
    QWidget* PicDias;

    static const QColor kVerde, kRojo, kMarcado, kGrisNombres;

signals:
    void ChangeValue(const QDate& valuedate);
    void ChangeMonth();
    void ChangeYear();
    void PropiedadCambiada(const QString& nombre);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void RefrescarCalendario();
    void LlenarDias();
    void MarcarHoy();
    void MarcarSeleccion();
    void ResaltarElegido(const QString& caption);
    void MarcarLista();
    void MostrarMesEncabezado();
    void DisponerCajaAnio();
    void anioElegido(int fila);
    void elegirDia(int i);
    void monthDn();
    void yearUp();
    void yearDn();
    int anioSeleccionado() const;
    void seleccionarAnio(int anio);
    QRect tw(double x, double y, double w, double h) const;
    QColor colorTexto() const;

    QDate m_value = QDate(1899, 12, 30);
    QDate m_fechaMostrada;
    QString m_diaElegido;
    int m_primerDiaSemana = 1;
    QStringList m_listaFechas { QString() };
    bool m_reconstruyendo = false;
    QDate m_fechaPorDefecto;
};
