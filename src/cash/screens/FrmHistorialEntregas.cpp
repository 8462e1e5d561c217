/*
 * Lists one day's recorded cash hand-overs in a five-column table and exports them. The
 * constructor builds the date picker, the buttons and the table, then loads the working date;
 * Consultar reloads for the chosen date, and Exportar writes the chosen date to a folder the user
 * picks and opens the file. Rows whose Diferencia() is true are coloured by the sign of their
 * value. Salir and Escape close the window.
 */
#include "cash/screens/FrmHistorialEntregas.h"
#include "export/CarpetaExportacion.h"
#include "cash/HistorialEntregas.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/BotonTactil.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_historial_entregas {
BotonTactil* boton(const QString& t, const QColor& c)
{
    return BotonTactil::Coloreado(t, c, 64, 180);
}
} // namespace frm_historial_entregas

FrmHistorialEntregas::FrmHistorialEntregas(QWidget* parent) : QWidget(parent)
{
    using namespace frm_historial_entregas;
    setWindowTitle(QStringLiteral("Historial de Entregas"));
    // Opens on the working date.
    dtpFecha = new QDateEdit(FechaTrabajo());
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setMinimumSize(220, 56);
    QFont f = dtpFecha->font();
    f.setPointSize(16);
    dtpFecha->setFont(f);
    CommandConsulta = boton(QStringLiteral("Consultar"), QColor(0, 70, 140));
    cmdExportar = boton(QStringLiteral("Exportar"), QColor(0, 110, 60));
    ButtonSalir = boton(QStringLiteral("Salir"), QColor(60, 60, 60));
    auto* arriba = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("Fecha del Historial"));
    l->setFont(f);
    arriba->addWidget(l);
    arriba->addWidget(dtpFecha);
    arriba->addWidget(CommandConsulta);
    arriba->addWidget(cmdExportar);
    arriba->addStretch();
    arriba->addWidget(ButtonSalir);

    // Five columns, filled from a row's cells 0 to 4 in this order.
    listaEntregas = new QTableWidget(0, 5);
    listaEntregas->setHorizontalHeaderLabels({QStringLiteral("Concepto"), QStringLiteral("Valor"), QStringLiteral("Hora"),
                                              QStringLiteral("Responsable"), QStringLiteral("Aprueba")});
    listaEntregas->verticalHeader()->setVisible(false);
    listaEntregas->verticalHeader()->setDefaultSectionSize(44);
    listaEntregas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* h = listaEntregas->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Stretch);
    h->setMinimumHeight(44);
    QFont fg = listaEntregas->font();
    fg.setPointSize(12);
    listaEntregas->setFont(fg);
    QScroller::grabGesture(listaEntregas->viewport(), QScroller::LeftMouseButtonGesture);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(listaEntregas, 1);
    connect(CommandConsulta, &QAbstractButton::clicked, this, [this] { CargarHistorialEntregas(dtpFecha->date()); });
    connect(ButtonSalir, &QAbstractButton::clicked, this, [this] { close(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With window context Escape works whichever child of this window has focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { close(); });
    connect(cmdExportar, &QAbstractButton::clicked, this, [this] {
        const QString carpeta = CarpetaExportacion::Elegir();
        // An empty folder means the choice was abandoned, and nothing is exported.
        if (carpeta.isEmpty())
            return;
        const QString ruta = HistorialEntregas::Exportar(dtpFecha->date(), carpeta);
        // An empty path means nothing was written: no message and no file opened.
        if (!ruta.isEmpty()) {
            MsgExito(CarpetaExportacion::Aviso(ruta), QStringLiteral("Proceso completo"));
            AbrirArchivo(ruta);
        }
    });
    CargarHistorialEntregas(dtpFecha->date());
}

void FrmHistorialEntregas::CargarHistorialEntregas(const QDate& fecha)
{
    // Emptied first, so a day with fewer rows leaves none from the last query.
    listaEntregas->setRowCount(0);
    const QVector<HistorialEntregas::Fila> filas = HistorialEntregas::Filas(fecha);
    for (int r = 0; r < filas.size(); ++r) {
        const HistorialEntregas::Fila& f = filas[r];
        listaEntregas->insertRow(r);
        // A shortage shows red, a surplus green, an exact count magenta.
        QColor fondo = Qt::white;
        // Only rows with Diferencia() true are coloured: a negative value red, a positive one
        // green, zero magenta; the rest stay white.
        if (f.Diferencia())
            fondo = f.valor.EsNegativo() ? QColor(255, 0, 0) : !f.valor.EsCero() ? QColor(0, 255, 0) : QColor(255, 0, 255);
        for (int c = 0; c < 5; ++c) {
            // value(c) gives an empty string for a missing cell, so a row with fewer than five
            // cells shows blanks.
            auto* it = new QTableWidgetItem(f.celdas.value(c));
            it->setBackground(fondo);
            // Only the Valor column is right-aligned.
            if (c == 1)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            listaEntregas->setItem(r, c, it);
        }
    }
}
