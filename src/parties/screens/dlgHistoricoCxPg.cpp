/*
 * Builds a standalone window that lists the closed accounts of one third party between two dates.
 * Choosing a row in the search box stores that party's id in m_id through ElegirTercero; Consultar
 * then queries DAO_CxPg with the id and both dates and loads the grid. Until a party is chosen,
 * Consultar only shows a message. The window deletes itself when closed, and grid exports are
 * titled with the party's name.
 */
#include "parties/screens/dlgHistoricoCxPg.h"
#include "data/Interlocutor.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>

dlgHistoricoCxPg::dlgHistoricoCxPg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dlgHistoricoCxPg"));
    setWindowTitle(QStringLiteral("Historico cuentas cerradas"));
    setWindowIcon(QApplication::windowIcon());
    // With WA_DeleteOnClose, cmdCerrar's close() also frees the window, so no pointer to it should
    // be kept after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);
    resize(Twips::aPx(17400, 9900));

    // etiqueta puts each label on the top line at 120, 2400 wide, above its picker at 420.
    auto etiqueta = [this](const QString& t, int x) { CajasTerceros::Etiqueta(this, t, x, 120, 2400); };
    etiqueta(QStringLiteral("Fecha Inicial"), 8400);
    dtpFechaInicial = GrillasCaja::Fecha(this, GrillasCaja::Hoy());
    dtpFechaInicial->setGeometry(Twips::aPx(8400, 420, 2400, 660));
    etiqueta(QStringLiteral("Fecha Final"), 10980);
    dtpFechaFinal = GrillasCaja::Fecha(this, GrillasCaja::Hoy());
    dtpFechaFinal->setGeometry(Twips::aPx(10980, 420, 2400, 660));
    cmdConsultar = GrillasCaja::Boton(this, 4, QStringLiteral("Consultar"));
    cmdConsultar->move(Twips::aPx(13600), Twips::aPx(300));
    cmdCerrar = GrillasCaja::Boton(this, 3);
    cmdCerrar->move(width() - cmdCerrar->width() - Twips::aPx(180), Twips::aPx(300));
    fgrHistorico = GrillasCaja::Grilla(this, "fgrHistorico");
    // The grid runs from 1320 down to 180 above the bottom: 17400 - 360 = 17040 wide and 9900 -
    // 1320 - 180 = 8400 high.
    fgrHistorico->setGeometry(Twips::aPx(180, 1320, 17400 - 360, 9900 - 1320 - 180));

    txtNombreTercero = CajasTerceros::Busqueda(this, "txtNombreTercero", QStringLiteral("Nombre Tercero"), 180, 120, 8000);
    txtNombreTercero->CargarConsulta(DAO_Terceros::ListaNombreSql(true, 10));
    txtNombreTercero->setColumnaFiltro(2);
    txtNombreTercero->setColumnaFiltro(1);
    // Only columns 1 and 2 show, at 1500 and 3000; columns 3 to 7 get width 0 and at most 8
    // results are listed.
    txtNombreTercero->setColWidth(1, 1500);
    txtNombreTercero->setColWidth(2, 3000);
    for (int c = 3; c <= 7; ++c)
        txtNombreTercero->setColWidth(c, 0);
    txtNombreTercero->setNumeroResultados(8);
    // Rows are coloured by column 3 reading INTERNO or EXTERNO and by column 4 equal to "1".
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("INTERNO"), 0x8080FF);
    txtNombreTercero->ResaltarIgualQue(3, QStringLiteral("EXTERNO"), 0xFFFFFF);
    txtNombreTercero->ResaltarIgualQue(4, QStringLiteral("1"), 0xFFC0C0);

    connect(txtNombreTercero, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirTercero(v); });
    connect(cmdConsultar, &BtnGeneral::Click, this, &dlgHistoricoCxPg::Consultar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrHistorico, &FlexGridReport::SolicitudExportar, this,
            [this](QString& titulo) { titulo = QStringLiteral("Historico de cuentas ") + txtNombreTercero->Text(); });
}

void dlgHistoricoCxPg::ElegirTercero(const QStringList& valores)
{
    // The id comes from the first value and the name from the third; m_id keeps this id until
    // another row is chosen, even if the box text is edited.
    m_id = valores.value(0).toInt();
    txtNombreTercero->setText(valores.value(2));
}

void dlgHistoricoCxPg::Consultar()
{
    // m_id 0 means no party has been chosen, so no query is run.
    if (m_id == 0) {
        MsgInformacion(QStringLiteral("Elija primero el tercero"));
        return;
    }
    // Both dates are sent to the query as ISO 8601 text, yyyy-MM-dd.
    Recordset rs = DAO_CxPg().getCuentaCerradaTerceroRs(m_id, dtpFechaInicial->date().toString(Qt::ISODate),
                                                         dtpFechaFinal->date().toString(Qt::ISODate));
    if (rs.Eof()) {
        // With no rows, Llenar receives the field names and an empty row list instead of
        // CargarTabla.
        GrillasCaja::Llenar(fgrHistorico, rs.Campos(), {});
        return;
    }
    fgrHistorico->CargarTabla(rs);
    // Column 1 is widened to 4500 after each load.
    fgrHistorico->setColWidth(1, 4500);
}
