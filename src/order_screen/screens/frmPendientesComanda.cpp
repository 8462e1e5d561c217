/*
 * Shows the pending order lines in a grid whose row 0 holds the titles. Outside operating mode 3,
 * each line shows table, quantity, product, minutes, waiter, a colour cell and state. In mode 3,
 * each line shows a recipe to change. CargarLista runs whenever the window becomes active, and
 * every 9 seconds while it stays active. A touch either marks the line through
 * TableroPendientes::Marcar or opens the recipe editor from DialogosVecinos, then reloads. Hidden
 * zero-width columns carry the ids that the touch handler reads back.
 */
#include "order_screen/screens/frmPendientesComanda.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/ErroresPedido.h"
#include "order_screen/Tableros.h"
#include "data/Enlaces.h"
#include "parties/screens/DialogosVecinos.h"
#include "shell/Utilidades.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/ColorGuardado.h"

#include <QEvent>
#include <QPointer>
#include <QHeaderView>
#include <QScroller>
#include <QTimer>
#include <QVBoxLayout>

frmPendientesComanda::frmPendientesComanda(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lista de Pendientes"));
    msgListaPendientes = new GrillaFlex(this);
    QFont f = font();
    f.setPointSize(13);
    msgListaPendientes->setFont(f);
    msgListaPendientes->verticalHeader()->setDefaultSectionSize(48);
    f.setBold(true);
    f.setPointSize(11);
    msgListaPendientes->horizontalHeader()->setFont(f);
    f.setBold(false);
    f.setPointSize(13);
    msgListaPendientes->setSelectionMode(1);
    msgListaPendientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QScroller::grabGesture(msgListaPendientes->viewport(), QScroller::LeftMouseButtonGesture);
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    f.setBold(true);
    cmdCerrar->setFont(f);
    cmdCerrar->setMinimumSize(160, 60);
    auto* l = new QVBoxLayout(this);
    l->addWidget(msgListaPendientes, 1);
    l->addWidget(cmdCerrar, 0, Qt::AlignRight);
    trmRefresca = new QTimer(this);
    // 9000 ms, so a reload every 9 seconds.
    trmRefresca->setInterval(9000);
    connect(trmRefresca, &QTimer::timeout, this, [this] {
        // Without a ConnAdmin, a tick does nothing. With one, the reload waits for
        // FueraDeTransaccion, and the QPointer makes it do nothing if the window was destroyed in
        // the meantime.
        if (ConnAdmin)
            ConnAdmin->FueraDeTransaccion([yo = QPointer<frmPendientesComanda>(this)] {
                if (yo)
                    ErroresPedido::Atrapar(QStringLiteral("Lista de Pendientes"), [&] { yo->CargarLista(); });
            });
    });
    connect(msgListaPendientes, &QTableWidget::cellClicked, this, [this](int fila, int) {
        // Errors from the touch are reported under the list's title.
        ErroresPedido::Atrapar(QStringLiteral("Lista de Pendientes"), [&] { Tocar(fila + 1); });
    });
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QWidget::close);
    resize(1000, 700);
}

void frmPendientesComanda::changeEvent(QEvent* e)
{
    // Loads at once and starts polling when the window gains focus. Polling stops when it loses
    // focus, so a window in the background does not query.
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            ErroresPedido::Atrapar(QStringLiteral("Lista de Pendientes"), [this] { CargarLista(); });
            trmRefresca->start();
        } else {
            trmRefresca->stop();
        }
    }
    QWidget::changeEvent(e);
}

void frmPendientesComanda::CargarLista()
{
    GrillaFlex* g = msgListaPendientes;
    // The grid stays hidden while it fills. If there are no lines, the method returns early and
    // the grid stays hidden.
    g->hide();
    // Mode 3 shows recipe lines instead of pending ones, and skips the inconsistency check.
    if (ajustes().identidad.ModoFuncionamiento == 3) {
        const TableroPendientes::Lista l = TableroPendientes::LeerFormulacion();
        if (!l.HayLineas)
            return;
        QVector<QStringList> filas;
        for (const TableroPendientes::Fila& f : l.Filas)
            filas << QStringList{QString::number(f.IdComanda), f.Producto, f.Mesero, f.Hora, f.Codigo};
        llenar({QStringLiteral("ID"), QStringLiteral("Producto"), QStringLiteral("Estilista"), QStringLiteral("Hora"), QStringLiteral("Codigo")},
               filas);
        // Width 0 hides the ID and Codigo columns while keeping their text for Tocar.
        const int anchos[] = {0, 2500, 2500, 1500, 0};
        for (int c = 0; c < 5; ++c)
            g->setColWidth(c, anchos[c]);
        titulosEnteros();
        g->show();
        return;
    }
    // Reads the lines with the minutes that MinutosJornadaHora gives. Each inconsistent table gets
    // its own message before the list is drawn.
    const TableroPendientes::Lista l = TableroPendientes::Leer(int(MinutosJornadaHora()));
    for (const QString& mesa : l.Inconsistentes)
        MsgInformacion(QStringLiteral(" Ojo hay un Pedido Inconsistente.  revise ! \r\n                      Mesa  ") + mesa, ajustes().identidad.NombreEstablecimiento);
    if (!l.HayLineas)
        return;
    QVector<QStringList> filas;
    // Column 4 holds the line id and column 5 the nick, both read back by Tocar. Column 6 is left
    // blank so it can be painted.
    for (const TableroPendientes::Fila& f : l.Filas)
        filas << QStringList{f.Mesa,     TextoNumero(f.Cantidad), f.Producto, QString::number(f.Minutos), QString::number(f.IdComanda),
                             f.Nick,     QString(),               f.Estado};
    llenar({QStringLiteral("Mesa"), QStringLiteral("Cant"), QStringLiteral("         Producto"), QStringLiteral("Tiempo (min)"), QString(),
            QStringLiteral("Mesero"), QString(), QStringLiteral("Estado")},
           filas);
    for (int i = 0; i < l.Filas.size(); ++i)
        g->Celda(i + 1, 6)->setBackground(ColorGuardado::aQColor(l.Filas[i].Color));
    // Column 4 is given width 0, so the line id is hidden.
    const int anchos[] = {1500, 800, 4000, 1700, 0, 2000, 500, 2000};
    for (int c = 0; c < 8; ++c)
        g->setColWidth(c, anchos[c]);
    titulosEnteros();
    // The product column takes up whatever width is left.
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->show();
}

void frmPendientesComanda::titulosEnteros()
{
    // A shown column is never narrower than its heading ("Tiempo (min)").
    QHeaderView* h = msgListaPendientes->horizontalHeader();
    // Columns of width 0 are skipped, so hidden id columns are never widened into view.
    for (int c = 0; c < h->count(); ++c)
        if (msgListaPendientes->columnWidth(c) > 0)
            msgListaPendientes->setColumnWidth(c, std::max(msgListaPendientes->columnWidth(c), h->sectionSizeHint(c)));
}

void frmPendientesComanda::llenar(const QStringList& titulos, const QVector<QStringList>& filas)
{
    GrillaFlex* g = msgListaPendientes;
    // One row per line plus row 0 for the titles: 3 lines give 4 rows.
    g->setCols(int(titulos.size()));
    g->setRows(int(filas.size()) + 1);
    for (int c = 0; c < titulos.size(); ++c)
        g->setTextMatrix(0, c, titulos[c]);
    for (int i = 0; i < filas.size(); ++i)
        for (int c = 0; c < filas[i].size(); ++c)
            g->setTextMatrix(i + 1, c, filas[i][c]);
}

void frmPendientesComanda::Tocar(int fila)
{
    GrillaFlex* g = msgListaPendientes;
    // Repaints are held off while the action and the reload run, so the grid does not flicker.
    // They come back on whether or not the row was valid.
    g->setUpdatesEnabled(false);
    // Row 0 (the titles) and rows past the end do nothing.
    if (fila >= 1 && fila < g->Rows()) {
        if (ajustes().identidad.ModoFuncionamiento == 3) {
            // The recipe editor is reached through Enlaces and given the hidden Codigo and Id
            // cells, found by their column titles.
            Enlaces::Usar(DialogosVecinos::Instancia().ModificarFormulacion, "DialogosVecinos::ModificarFormulacion")(
                this, g->TextMatrix(fila, ColumnaPorTitulo(QStringLiteral("Codigo"), g)), g->TextMatrix(fila, ColumnaPorTitulo(QStringLiteral("Id"), g)));
        } else {
            // The line is marked by the id in column 4 and the nick in column 5. A non-empty
            // message from Marcar is shown under the establishment's name.
            const QString mensaje = TableroPendientes::Marcar(int(ValorNumerico(g->TextMatrix(fila, 4))), g->TextMatrix(fila, 5));
            if (!mensaje.isEmpty())
                MsgInformacion(mensaje, ajustes().identidad.NombreEstablecimiento);
        }
        // Reloads after either action, so the touched line shows its new state.
        CargarLista();
    }
    g->setUpdatesEnabled(true);
}
