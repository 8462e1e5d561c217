/*
 * Builds the "Relacion de ventas" window and fills its filterable grid from the export query of
 * Dao_ConGen for the chosen range. Consultar copies the rows of the recordset and turns the
 * "Fecha" column into dates. It wraps the rows in an in-memory recordset with the same fields,
 * loads that into the grid, and names the export after the range.
 */
#include "ledger/screens/frmExportacionVentas.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "ledger/Dao_ConGen.h"
#include "ledger/ResumenVentas.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>

frmExportacionVentas::frmExportacionVentas(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Relacion de ventas"));
    // Both pickers start at the working date, so a first query covers a single day.
    const QDate hoy = FechaTrabajo();
    dtpFechaInicial = new QDateEdit(hoy);
    dtpFechaFinal = new QDateEdit(hoy);
    for (QDateEdit* d : {dtpFechaInicial, dtpFechaFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumHeight(44);
    }
    btnConsultaVentaEmpleados = new BtnGeneral;
    btnConsultaVentaEmpleados->setTipo(4);
    btnConsultaVentaEmpleados->setCaption(QStringLiteral("Consultar"));
    fgrVentas = new FlexGridReport;
    fgrVentas->setFiltro(true);
    QScroller::grabGesture(fgrVentas->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);

    auto* fechas = new QGridLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicial")), 0, 0);
    fechas->addWidget(dtpFechaInicial, 0, 1);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final")), 1, 0);
    fechas->addWidget(dtpFechaFinal, 1, 1);
    fechas->addWidget(btnConsultaVentaEmpleados, 0, 2, 2, 1);
    fechas->setColumnStretch(3, 1);
    // Over the statistics menu on a till: a way out by finger and by Escape.
    fechas->addWidget(Tactil::BotonSalir(this), 0, 4, 2, 1, Qt::AlignRight | Qt::AlignTop);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addWidget(fgrVentas, 1);
    resize(1100, 650);

    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this, &frmExportacionVentas::Consultar);
}

void frmExportacionVentas::Consultar()
{
    const QDate desde = dtpFechaInicial->date(), hasta = dtpFechaFinal->date();
    Recordset rs = Dao_ConGen().getVentasParaExportacionRs(desde, hasta);
    // A failed query clears the grid and leaves the previous export file name unchanged.
    if (!rs.IsOpen()) {
        fgrVentas->Limpiar();   // the failure was shown; the title stays as it was
        return;
    }
    // Dates as the person reads them.
    QVector<QVariantList> filas = rs.Filas();
    // FieldIndex is negative when there is no "Fecha" column, and the rows are then left
    // untouched. A value that FechaDeValor cannot read becomes a null QDate.
    const int fecha = rs.FieldIndex(QStringLiteral("Fecha"));
    for (QVariantList& f : filas)
        if (fecha >= 0)
            f[fecha] = FechaDeValor(f.at(fecha)).value_or(QDate());
    // The new recordset keeps the fields of the query but holds the converted rows, so the grid
    // shows real dates.
    Recordset vista = RecordsetMemoria(rs.Campos(), filas);
    fgrVentas->CargarTabla(vista);
    // The name comes from the range that was queried, even if the pickers change afterwards.
    fgrVentas->NombreArchivo = TituloExportacionVentas(desde, hasta);
}
