// The panel's frame, the controls bound to single settings and the pages made only of them.
#include "config/screens/DialogConfiguracion.h"
#include "ui/touch/TecladoDialogo.h"
#include <QPushButton>
#include "config/screens/ControlesConfiguracion.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "pos_printing/RutasImpresion.h"
#include "remote/screens/dlgActualizacionServidor.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/grids/ReglaCifra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QResizeEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_configuracion {

// Tooltips of the close page's boxes.
const QHash<QString, QString>& ayudas()
{
    // Built once on the first call and shared after that. The keys are setting keys. casilla looks
    // a key up with value(), so a box with no entry here gets an empty tooltip.
    static const QHash<QString, QString> a{
        {QStringLiteral("Imprimir Consolidado Cierre"),
         QStringLiteral("Una lista con los productos vendidos, los insumos comprados y la discriminacion de medios de pago")},
        {QStringLiteral("Imprimir Consolidado Cierre Negocio Impuestos"), QStringLiteral("Muestra La base y el impuesto por cada Area de preparacion")},
        {QStringLiteral("Imprimir Consolidado Cierre Negocio Descuentos"), QStringLiteral("Muestra el Descuento por cada Area de preparacion")},
        {QStringLiteral("Imprimir Consolidado Cierre Categorias Impuestos"), QStringLiteral("Muestra Base e impuesto por categoria")},
        {QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos"), QStringLiteral("Muestra los descuentos en ventas por cada categoria")},
        {QStringLiteral("Imprimir Consolidado Cierre Medios"), QStringLiteral("Lista de los valores recibidos por cada medio de pago")},
        {QStringLiteral("Actualizar Saldo Entrega"), QStringLiteral("Cambia el valor del saldo inicial con la primera entrega de caja")},
        {QStringLiteral("Imprimir Cierre Publico"), QStringLiteral("Genera la tira de cierre para cajeros y administradores")},
        {QStringLiteral("Imprimir Relacion Facturas"),
         QStringLiteral("Ul listado de numero de factura, valor de impuesto, valor sub total y valor cancelado")},
        {QStringLiteral("Imprimir Ventas Linea"), QStringLiteral("Un listado de los productos vendidos con el valor bruto de ventas")},
        {QStringLiteral("Imprimir Cuadre Caja"),
         QStringLiteral("Una listado discrimido de los medios de pago, los traslados y pagos a proveedores, Muy util para el calculo del saldo el caja")},
    };
    return a;
}

// Boxes of one page and frame, in the order the settings list them.
QStringList clavesDe(PaginaConfiguracion p, const QString& grupo, TipoAjuste tipo = TipoAjuste::Casilla)
{
    // Keeps the settings list's order, which is the order the boxes are added to a page. grupo is
    // compared exactly, so an empty grupo matches only settings whose group is empty. tipo
    // defaults to checkbox settings, so text settings must be asked for by passing
    // TipoAjuste::Texto.
    QStringList r;
    for (const DefinicionAjuste& d : DefinicionesAjustes())
        if (d.pagina == p && d.grupo == grupo && d.tipo == tipo)
            r << d.clave;
    return r;
}

} // namespace dialog_configuracion

using namespace ControlesConfiguracion;

DialogConfiguracion::DialogConfiguracion(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Panel de Configuracion"));
    setObjectName(QStringLiteral("DialogConfiguracion"));
    setStyleSheet(HojaEstilo());
    setWindowIcon(QApplication::windowIcon());

    // Both pickers open their dialog over this panel. QFileDialog::getOpenFileName returns an
    // empty string when the user cancels, so callers must treat an empty result as no choice.
    ElegirImagen = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Imagen del medio de pago"), QString(),
                                            QStringLiteral("BMP (*.bmp);;JPEG (*.jpeg);;GIF (*.gif);;JPG (*.jpg);;PNG (*.png);;Todos (*.*)"));
    };
    ElegirDeLista = [this](const QString& titulo, const QStringList& opciones, const QVector<bool>& elegidas, bool varias) {
        return ElegirEnLista(this, titulo, opciones, elegidas, varias);
    };

    // Raised before any control exists. Every handler connected below returns early while it is
    // set, so Refrescar filling the controls from the model does not write the same values back as
    // edits.
    m_cargando = true;
    bool cargado = true;
    try {
        // If loading throws, the controls still show whatever the model holds after the failed
        // load, and the exception text is shown to the user.
        modelo.Cargar();
    } catch (const std::exception& e) {
        // What the panel would show is not what is stored: it may be looked at, never applied.
        cargado = false;
        MsgInformacion(QStringLiteral("No se pudo leer la configuración; el panel no podrá aplicar cambios.\n\n") + QString::fromUtf8(e.what()));
    }

    // The fixed-width list is the only page selector, because the tab bar is hidden. Arrastre lets
    // it scroll by dragging a finger.
    lstPestanas = new QListWidget(this);
    lstPestanas->setObjectName(QStringLiteral("lstPestanas"));
    lstPestanas->setFixedWidth(250);
    Arrastre(lstPestanas);
    SSTab1 = new QTabWidget(this);
    SSTab1->tabBar()->hide();
    using P = PaginaConfiguracion;
    // The tab index and the list row come from this array's order. IrAPagina uses the enum value
    // directly as the row, so this order must match the enumeration's order, starting at zero.
    const std::pair<P, QWidget* (DialogConfiguracion::*)()> paginas[] = {
        {P::InformacionGeneral, &DialogConfiguracion::paginaInformacionGeneral},
        {P::Facturacion, &DialogConfiguracion::paginaFacturacion},
        {P::ManejoComandas, &DialogConfiguracion::paginaComandas},
        {P::EstructuraFactura, &DialogConfiguracion::paginaEstructuraFactura},
        {P::Productos, &DialogConfiguracion::paginaProductos},
        {P::CajaCierre, &DialogConfiguracion::paginaCajaCierre},
        {P::Impresoras, &DialogConfiguracion::paginaImpresoras},
        {P::Descuentos, &DialogConfiguracion::paginaDescuentos},
        {P::Inventarios, &DialogConfiguracion::paginaInventarios},
        {P::Impuestos, &DialogConfiguracion::paginaImpuestos},
        {P::Cortesias, &DialogConfiguracion::paginaCortesias},
        {P::MediosPago, &DialogConfiguracion::paginaMediosPago},
        {P::Domicilios, &DialogConfiguracion::paginaDomicilios},
        {P::Creditos, &DialogConfiguracion::paginaCreditos},
        {P::Notificaciones, &DialogConfiguracion::paginaNotificaciones},
    };
    for (const auto& [pagina, crear] : paginas) {
        // Each page is wrapped in a scroll area, so a screen smaller than the page can still reach
        // all of it.
        SSTab1->addTab(Desplazable((this->*crear)()), TituloPagina(pagina));
        lstPestanas->addItem(TituloPagina(pagina));
    }
    // Connected before the first row is set, so setting row 0 also brings up the first page.
    connect(lstPestanas, &QListWidget::currentRowChanged, SSTab1, &QTabWidget::setCurrentIndex);
    lstPestanas->setCurrentRow(0);

    ButtonAplicar = new BtnGeneral(this);
    ButtonAplicar->setTipo(1);
    ButtonAplicar->setCaption(QStringLiteral("Aplicar"));
    ButtonSalir = new BtnGeneral(this);
    ButtonSalir->setTipo(3);
    // After a failed load, changes can be made in the controls but never applied, because Aplicar
    // cannot be pressed.
    ButtonAplicar->setEnabled(cargado);
    // A lambda is used so that Aplicar's bool result is dropped. The signal only needs a void
    // call.
    connect(ButtonAplicar, &BtnGeneral::Click, this, [this] { Aplicar(); });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);
    ButtonServidor = new BtnGeneral(this);
    ButtonServidor->setTipo(1);
    ButtonServidor->setCaption(QStringLiteral("Actualizacion servidor"));
    connect(ButtonServidor, &BtnGeneral::Click, this, [this] {
        // The dialog runs modally with the panel as parent. It is the active modal widget when the
        // panel loses focus, so changeEvent does not send the panel back to its first pages
        // afterwards.
        dlgActualizacionServidor d(this);
        d.exec();
    });

    auto* titulo = new QLabel(QStringLiteral("Panel de Configuracion"), this);
    QFont f = titulo->font();
    f.setPointSizeF(14);
    f.setBold(true);
    titulo->setFont(f);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titulo);
    izquierda->addWidget(lstPestanas, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(ButtonServidor);
    botones->addWidget(TecladoDialogo::Boton(this));
    botones->addStretch();
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(SSTab1, 1);
    derecha->addLayout(botones);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addLayout(izquierda);
    l->addLayout(derecha, 1);

    // Fills every registered control and the derived labels and frames from the model while
    // m_cargando is still true. Clearing it afterwards makes later user edits reach the model.
    Refrescar();
    m_cargando = false;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Caps the size at 1366x768 and centres it on the available area. Example: an available
        // area of 1920x1040 at (0,0) gives 1366x768, moved to (277,136).
        resize(qMin(r.width(), 1366), qMin(r.height(), 768));
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void DialogConfiguracion::changeEvent(QEvent* e)
{
    // Coming back to the panel from another screen shows the first pages again; coming back
    // from a box or list the panel itself asked with does not.
    if (e->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            // Read when the panel loses activation. A modal box or list opened by the panel is the
            // active modal widget at that moment, so the flag stays false. Switching to an
            // unrelated window leaves no modal widget, so the flag is set.
            m_volverAlInicio = QApplication::activeModalWidget() == nullptr;
        } else if (m_volverAlInicio) {
            m_volverAlInicio = false;
            // Resets the side list and both inner tab sets to their first page, then clears the
            // flag so this happens only once per return.
            lstPestanas->setCurrentRow(0);
            SSTab2->setCurrentIndex(0);
            SSTabEstructuraFactura->setCurrentIndex(0);
        }
    }
    QDialog::changeEvent(e);
}

void DialogConfiguracion::IrAPagina(PaginaConfiguracion p)
{
    // Relies on the page's enum value being its row in lstPestanas. That holds only while the
    // constructor's page array follows the enumeration's order.
    lstPestanas->setCurrentRow(int(p));
}

void DialogConfiguracion::reject()
{
    // A key meant for a drop-down or a slip of the finger must not throw away what was typed.
    if (!m_aplicado && modelo.HayCambios()
        && !MsgPregunta(QStringLiteral("Hay cambios sin aplicar.\n¿Desea salir sin guardarlos?"), QStringLiteral("Panel de Configuracion")))
        return;
    QDialog::reject();
}

bool DialogConfiguracion::Aplicar()
{
    // When the model accepts the changes, m_aplicado is set before close(). QDialog's close leads
    // to reject(), and reject would otherwise ask about unsaved changes that were just saved.
    const bool aplicado = modelo.Aplicar();
    if (aplicado) {
        m_aplicado = true;
        close();
        return true;
    }
    // When the model refuses, the refusal, if one was recorded, is shown by jumping to the
    // offending field.
    if (const auto& r = modelo.UltimoRechazo())
        mostrarRechazo(*r);
    return false;
}

void DialogConfiguracion::mostrarRechazo(const RechazoConfiguracion& r)
{
    // Switches page first so the focused control is on the visible page.
    IrAPagina(r.pagina);
    QWidget* c = Control(r.campo);
    // The field name decides what to open. For example, "Impuesto3" passes 3, the text after the
    // 8-letter prefix, to Lblxc_Click. "Medios de Pago:4" selects row 4, column 2 of the payment
    // grid. Any other "Hora Feliz" field falls to the weekday control.
    if (r.campo.startsWith(QLatin1String("Impuesto"))) {
        Lblxc_Click(r.campo.mid(8).toInt());   // the slot opens for editing
    } else if (r.campo.startsWith(QLatin1String("Hora Feliz"))) {
        sstabDescuentos->setCurrentIndex(1);
        c = r.campo == QLatin1String("Hora Feliz Desde")       ? static_cast<QWidget*>(TxtDesde)
            : r.campo == QLatin1String("Hora Feliz Hasta")     ? static_cast<QWidget*>(TxtHasta)
            : r.campo == QLatin1String("Hora Feliz Descuento") ? static_cast<QWidget*>(TxtHFDcto)
                                                               : static_cast<QWidget*>(msgHoraFelizDiaSemana);
    } else if (r.campo.startsWith(QLatin1String("Medios de Pago:"))) {
        FlexMediosDP->setCurrentCell(r.campo.mid(15).toInt(), 2);
        c = FlexMediosDP;
    }
    if (c) {
        // The inner page that holds it comes forward too.
        for (QWidget* w = c->parentWidget(); w && w != this; w = w->parentWidget())
            if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                t->setCurrentWidget(w);
        c->setFocus();
    }
}

// ---- Controls bound to single settings ----------------------------------------------------------

QCheckBox* DialogConfiguracion::casilla(const QString& clave)
{
    // A key with no definition uses the key itself as its caption. The box is registered under its
    // key so that Refrescar and Control can find it.
    const DefinicionAjuste* d = DefinicionAjusteDe(clave);
    auto* c = new QCheckBox(d ? d->etiqueta : clave);
    c->setToolTip(dialog_configuracion::ayudas().value(clave));
    connect(c, &QCheckBox::toggled, this, [this, clave](bool marcado) {
        if (m_cargando)
            return;
        modelo.Marcar(clave, marcado);
        // Refrescar keeps m_cargando raised while it re-reads the boxes, so the boxes it re-checks
        // do not come back here.
        Refrescar();   // the rules may have changed other boxes
    });
    m_controles.insert(clave, c);
    return c;
}

QCheckBox* DialogConfiguracion::casillaVisible(const QString& clave)
{
    QString etiqueta = clave;
    // There is no break, so if several definitions share a key, the last one's caption wins.
    for (const DefinicionVisible& v : DefinicionesVisibles())
        if (v.clave == clave)
            etiqueta = v.etiqueta;
    auto* c = new QCheckBox(etiqueta);
    connect(c, &QCheckBox::toggled, this, [this, clave](bool marcado) {
        if (!m_cargando)
            modelo.MarcarVisible(clave, marcado);
    });
    // The prefix keeps a visibility box apart from a setting box with the same key. Refrescar
    // strips the 8 characters of "visible:" to read the model.
    m_controles.insert(QStringLiteral("visible:") + clave, c);
    return c;
}

QLineEdit* DialogConfiguracion::texto(const QString& clave, bool numerico)
{
    auto* t = new QLineEdit;
    // Numeric fields get the decimal-digit input rule. Other fields accept any text.
    if (numerico)
        ReglaCifra::Instalar(t, ReglaCifra::Clase::Decimal);
    connect(t, &QLineEdit::textChanged, this, [this, clave](const QString& v) {
        if (!m_cargando)
            modelo.PonerTexto(clave, v);
    });
    m_controles.insert(clave, t);
    return t;
}

QComboBox* DialogConfiguracion::combo(const QString& clave, const QStringList& lista)
{
    auto* c = new QComboBox;
    // Editable, so a value outside the list can be typed. editTextChanged fires both for typing
    // and for picking an item, so either way the text reaches the model.
    c->setEditable(true);
    c->addItems(lista);
    connect(c, &QComboBox::editTextChanged, this, [this, clave](const QString& v) {
        if (!m_cargando)
            modelo.PonerTexto(clave, v);
    });
    m_controles.insert(clave, c);
    return c;
}

QPlainTextEdit* DialogConfiguracion::largo(const QString& clave)
{
    auto* t = new QPlainTextEdit;
    t->setFixedHeight(78);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // textChanged carries no text, so the captured widget is read for its whole contents on each
    // change.
    connect(t, &QPlainTextEdit::textChanged, this, [this, clave, t] {
        if (!m_cargando)
            modelo.PonerTexto(clave, t->toPlainText());
    });
    m_controles.insert(clave, t);
    return t;
}

QWidget* DialogConfiguracion::fila(const QString& clave, QWidget* control)
{
    const DefinicionAjuste* d = DefinicionAjusteDe(clave);
    return Rotulado(d ? d->etiqueta : clave, control);
}

void DialogConfiguracion::Refrescar()
{
    // The previous value is saved and restored because Refrescar runs both while loading, when it
    // is already raised, and from a box's handler, when it is not.
    const bool antes = m_cargando;
    m_cargando = true;
    for (auto it = m_controles.cbegin(); it != m_controles.cend(); ++it) {
        const QString& clave = it.key();
        QWidget* w = it.value();
        if (clave.startsWith(QLatin1String("visible:"))) {
            // Visibility boxes are always QCheckBox, because only casillaVisible registers the
            // prefix.
            static_cast<QCheckBox*>(w)->setChecked(modelo.Visible(clave.mid(8)));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setChecked(modelo.Marcado(clave));
        } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // Text is written only when it differs from the model, so a field being typed in is
            // not reset by setText.
            if (t->text() != modelo.Texto(clave))
                t->setText(modelo.Texto(clave));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText() != modelo.Texto(clave))
                c->setEditText(modelo.Texto(clave));
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (p->toPlainText() != modelo.Texto(clave))
                p->setPlainText(modelo.Texto(clave));
        } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
            d->setDate(modelo.FechaResolucion());
        }
    }
    // The copies field follows the model's rule for whether copies of comandas can be set.
    if (QWidget* copias = Control(QStringLiteral("Numero De Comandas")))
        copias->setEnabled(modelo.CopiasComandaHabilitadas());
    // Every destination label created by destinoComandas gets the same model text, one destination
    // per line.
    for (QLabel* l : lblDestinoComandas)
        l->setText(modelo.DestinoComandas().join(u'\n'));
    // Exactly one of the two border frames is shown: the second when the product presentation is
    // "Compuesto", otherwise the first.
    const bool compuesto = modelo.Texto(QStringLiteral("Presentacion Productos Cuenta")) == QLatin1String("Compuesto");
    FrameBorde[0]->setVisible(!compuesto);
    FrameBorde[1]->setVisible(compuesto);
    const QString papel = modelo.Texto(QStringLiteral("Tamaño de Factura"));
    // The radio buttons mirror the stored paper size. A value other than these three leaves all of
    // them unchecked.
    OptionImpresionCarta->setChecked(papel == QLatin1String("carta"));
    OptionImpresionMediaCarta->setChecked(papel == QLatin1String("media carta"));
    OptionImpresionFiscal->setChecked(papel == QLatin1String("rollo"));
    m_cargando = antes;
}

// ---- Pages of single settings -------------------------------------------------------------------

QWidget* DialogConfiguracion::paginaInformacionGeneral()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setHorizontalSpacing(24);
    // Text settings of this page that have no group.
    const QStringList claves = dialog_configuracion::clavesDe(PaginaConfiguracion::InformacionGeneral, QString(), TipoAjuste::Texto);
    for (int i = 0; i < claves.size(); ++i) {
        const QString& c = claves.at(i);
        // Fills columns of six rows. Example: eight keys put keys 0–5 in column 0 and keys 6–7 in
        // rows 0–1 of column 1. Only the ID number field is numeric.
        g->addWidget(fila(c, texto(c, c == QLatin1String("Cedula Representante Legal"))), i % 6, i / 6);
    }
    // Stretches the row under the sixth, pushing the fields to the top.
    g->setRowStretch(6, 1);
    return w;
}

QWidget* DialogConfiguracion::paginaFacturacion()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setHorizontalSpacing(24);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(fila(QStringLiteral("Resolucion Dian Facturacion"), texto(QStringLiteral("Resolucion Dian Facturacion"))));
    auto* fecha = new QDateEdit;
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    // Registered under the date's key like any other control. Refrescar sets it from
    // FechaResolucion, and edits go to PonerFechaResolucion instead of to a text setting.
    connect(fecha, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!m_cargando)
            modelo.PonerFechaResolucion(d);
    });
    m_controles.insert(QStringLiteral("Resolucion Dian Fecha"), fecha);
    izquierda->addWidget(fila(QStringLiteral("Resolucion Dian Fecha"), fecha));
    auto* rango = new QHBoxLayout;
    rango->addWidget(fila(QStringLiteral("Factura Inicial"), texto(QStringLiteral("Factura Inicial"), true)));
    rango->addWidget(fila(QStringLiteral("Factura Final"), texto(QStringLiteral("Factura Final"), true)));
    izquierda->addLayout(rango);
    izquierda->addWidget(fila(QStringLiteral("Factura Prefijo"), texto(QStringLiteral("Factura Prefijo"))));
    const DefinicionAjuste* regimen = DefinicionAjusteDe(QStringLiteral("Regimen"));
    // The drop-down offers the options the setting's definition lists. Being editable, it still
    // accepts other text.
    izquierda->addWidget(fila(QStringLiteral("Regimen"), combo(QStringLiteral("Regimen"), regimen->opciones)));
    izquierda->addWidget(fila(QStringLiteral("Codigo Actividad Economica"), texto(QStringLiteral("Codigo Actividad Economica"), true)));
    izquierda->addStretch();
    g->addLayout(izquierda, 0, 0);

    auto* propina = Marco(QStringLiteral("Manejo de Propina en la factura"));
    auto* lp = new QVBoxLayout(propina);
    for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::Facturacion, QStringLiteral("Manejo de Propina en la factura")))
        lp->addWidget(casilla(c));
    auto* servicio = new QHBoxLayout;
    servicio->addWidget(new QLabel(QStringLiteral("Porcentaje Servicio")));
    QLineEdit* txtServicio = texto(QStringLiteral("Servicio"), true);
    txtServicio->setMaximumWidth(120);
    servicio->addWidget(txtServicio);
    servicio->addWidget(new QLabel(QStringLiteral("%")));
    servicio->addStretch();
    lp->addLayout(servicio);
    lp->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(propina);
    // The boxes of this page that sit outside the tip frame go under it on the right.
    for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::Facturacion, QString()))
        derecha->addWidget(casilla(c));
    derecha->addStretch();
    g->addLayout(derecha, 0, 1);
    return w;
}

QWidget* DialogConfiguracion::paginaComandas()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* modo = Marco(QStringLiteral("Modo de Comandar"));
    // Tables on one row, the counter on the next: one row is wider than a 1024 screen's page.
    auto* lm = new QGridLayout(modo);
    lm->addWidget(casilla(QStringLiteral("Imprimir Comanda")), 0, 0);
    QLineEdit* copias = texto(QStringLiteral("Numero De Comandas"), true);
    copias->setMaximumWidth(100);
    lm->addWidget(new QLabel(QStringLiteral("Cuantas comandas desea imprimir?")), 0, 1);
    lm->addWidget(copias, 0, 2);
    lm->addWidget(casilla(QStringLiteral("Imprimir Comanda Mostrador")), 1, 0);
    lm->setColumnStretch(3, 1);
    l->addWidget(modo);
    l->addWidget(destinoComandas());
    // The grid starts empty. The boxes are only collected here, and acomodarComandas places them
    // now and again on every resize.
    m_rejillaComandas = new QGridLayout;
    for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::ManejoComandas, QString()))
        m_casillasComandas << casilla(c);
    l->addLayout(m_rejillaComandas);
    l->addStretch();
    acomodarComandas();
    return w;
}

void DialogConfiguracion::acomodarComandas()
{
    if (!m_rejillaComandas || m_casillasComandas.isEmpty())
        return;
    // The first column gets the larger half, rounded up. Example: 7 boxes give mitad 4. izquierda
    // is the widest of boxes 0–3, derecha the widest of boxes 4–6.
    const int mitad = (int(m_casillasComandas.size()) + 1) / 2;
    int izquierda = 0, derecha = 0;
    for (int i = 0; i < m_casillasComandas.size(); ++i)
        (i < mitad ? izquierda : derecha) = std::max(i < mitad ? izquierda : derecha, m_casillasComandas.at(i)->sizeHint().width());
    // The room is the pages' area less a vertical scroll bar and a margin of 40. Without SSTab1,
    // the room equals the two widths, so two columns are chosen.
    const int sitio = SSTab1 ? SSTab1->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 40 : izquierda + derecha;
    // Two columns when both widths plus the spacing fit. Otherwise porColumna becomes the whole
    // count, so every box lands in column 0.
    const int porColumna = izquierda + derecha + m_rejillaComandas->horizontalSpacing() <= sitio ? mitad : int(m_casillasComandas.size());
    // Every box is taken out before re-adding, so a box never holds two cells after the column
    // count changes.
    for (QWidget* c : std::as_const(m_casillasComandas))
        m_rejillaComandas->removeWidget(c);
    for (int i = 0; i < m_casillasComandas.size(); ++i)
        m_rejillaComandas->addWidget(m_casillasComandas.at(i), i % porColumna, i / porColumna);
}

QLabel* DialogConfiguracion::destinoComandas()
{
    // Filled from the model on creation. Kept in lblDestinoComandas so Refrescar can rewrite it
    // when the rules change.
    auto* l = new QLabel(modelo.DestinoComandas().join(u'\n'));
    l->setObjectName(QStringLiteral("lblDestinoComandas"));
    l->setWordWrap(true);
    // Narrow enough to be read whole where the page is wider than a 1024 screen shows.
    l->setMaximumWidth(700);
    l->setStyleSheet(QStringLiteral("background: #FFF8D0; border: 1px solid #C0A040; padding: 6px;"));
    lblDestinoComandas << l;
    return l;
}

QWidget* DialogConfiguracion::paginaProductos()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* precios = Marco(QStringLiteral("Nombres de las listas de precios"));
    auto* lp = new QVBoxLayout(precios);
    const QStringList rotulos{QStringLiteral("Nombre Precio Base"), QStringLiteral("Nombre Precio 1"), QStringLiteral("Nombre Precio 2"),
                              QStringLiteral("Nombre Precio 3"), QStringLiteral("Nombre Precio 4")};
    for (int i = 0; i < 5; ++i) {
        // Created with the stored name before the handler is connected, so setting the first text
        // does not write back. Refrescar does not touch these fields, and their handler does not
        // check m_cargando.
        txtPrecio[i] = new QLineEdit(modelo.NombrePrecio(i));
        connect(txtPrecio[i], &QLineEdit::textChanged, this, [this, i](const QString& t) { modelo.PonerNombrePrecio(i, t); });
        lp->addWidget(Rotulado(rotulos.at(i), txtPrecio[i]));
    }
    lp->addStretch();
    auto* digitos = Marco(QStringLiteral("Insumos digitos"));
    auto* ld = new QVBoxLayout(digitos);
    // Numeric text settings of the "Insumos digitos" group, each with its caption.
    for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::Productos, QStringLiteral("Insumos digitos"), TipoAjuste::Texto))
        ld->addWidget(fila(c, texto(c, true)));
    ld->addStretch();
    l->addWidget(precios, 1);
    l->addWidget(digitos, 1);
    return w;
}

QString DialogConfiguracion::TextoComisiones()
{
    // The note shown under the commission settings on the cash-close page.
    return QStringLiteral("Modo de funcionamiento 3: cada empleado gana el porcentaje de su campo \"Base\" (Usuarios) sobre "
                          "lo pagado de las ventas que atendió. Otros modos: el porcentaje de arriba sobre las ventas del día, "
                          "por partes iguales entre cajeros, meseros y cocina con asistencia confirmada. Se abonan a la "
                          "cuenta de cada uno como \"COMISION\".");
}

QWidget* DialogConfiguracion::paginaCajaCierre()
{
    auto* w = new QWidget;
    // The page's grid. acomodarCierre places the three entries of m_columnasCierre in it now and
    // again on every resize.
    m_rejillaCierre = new QGridLayout(w);
    // Narrow margins: at 1024 the two columns take the page's whole width.
    m_rejillaCierre->setContentsMargins(4, 4, 4, 4);
    m_rejillaCierre->setHorizontalSpacing(8);
    // Makes a margin-less column widget and returns it. Its layout is handed back through the
    // reference, so the caller can fill the column while the widget goes into m_columnasCierre.
    const auto columna = [](QVBoxLayout*& l) {
        auto* c = new QWidget;
        l = new QVBoxLayout(c);
        l->setContentsMargins(0, 0, 0, 0);
        return c;
    };
    QVBoxLayout* izquierda = nullptr;
    m_columnasCierre[0] = columna(izquierda);
    for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::CajaCierre, QString()))
        izquierda->addWidget(casilla(c));
    auto* comisiones = Marco(QStringLiteral("Comisiones"));
    auto* lc = new QVBoxLayout(comisiones);
    lc->addWidget(casilla(QStringLiteral("Liquidar Comision Cierre")));
    QLineEdit* porcentaje = texto(QStringLiteral("Porcentaje Comision Cierre"), true);
    porcentaje->setMaximumWidth(120);
    lc->addWidget(fila(QStringLiteral("Porcentaje Comision Cierre"), porcentaje));
    auto* nota = new QLabel(TextoComisiones());
    nota->setObjectName(QStringLiteral("lblComisiones"));
    nota->setWordWrap(true);
    nota->setFixedWidth(280);
    lc->addWidget(nota);
    izquierda->addWidget(comisiones);
    izquierda->addStretch();
    // m_columnasCierre[1] becomes the first group's frame itself. m_columnasCierre[2] becomes a
    // column widget holding the second group's frame and, below it, the cash-delivery frame.
    int n = 1;
    QVBoxLayout* derecha = nullptr;
    for (const char* grupo : {"Datos del consolidado general", "Información que se imprime al Cierre"}) {
        auto* m = Marco(QString::fromUtf8(grupo));
        auto* lm = new QVBoxLayout(m);
        lm->setSpacing(0);
        // A section sits indented under the report it belongs to: ticking it ticks that report,
        // and a report listed below its sections was then cleared by the next touch meant to tick
        // it, taking its sections with it.
        const QStringList claves = dialog_configuracion::clavesDe(PaginaConfiguracion::CajaCierre, QString::fromUtf8(grupo));
        for (const QString& c : claves) {
            // Sections are skipped at the top level. Each is added right after its report,
            // indented by 24, so a section whose report is not in this group gets no box here.
            if (!ModeloConfiguracion::SeccionPrincipal(c).isEmpty())
                continue;
            lm->addWidget(casilla(c));
            for (const QString& seccion : claves)
                if (ModeloConfiguracion::SeccionPrincipal(seccion) == c) {
                    auto* sangria = new QHBoxLayout;
                    sangria->addSpacing(24);
                    sangria->addWidget(casilla(seccion), 1);
                    lm->addLayout(sangria);
                }
        }
        lm->addStretch();
        if (n == 1) {
            m_columnasCierre[n++] = m;
            continue;
        }
        m_columnasCierre[n++] = columna(derecha);
        derecha->addWidget(m);
    }
    auto* entrega = Marco(QStringLiteral("Opciones de entrega de caja"));
    auto* le = new QVBoxLayout(entrega);
    QCheckBox* saldo = casilla(QStringLiteral("Actualizar Saldo Entrega"));
    // Overrides the caption from the setting's definition with a two-line text.
    saldo->setText(QStringLiteral("Actualizar el valor del saldo de caja\ncon la primera entrega"));
    le->addWidget(saldo);
    // derecha was set by the second loop pass, which runs through columna.
    derecha->addWidget(entrega);
    derecha->addStretch();
    acomodarCierre();
    return w;
}

void DialogConfiguracion::acomodarCierre()
{
    if (!m_rejillaCierre)
        return;
    // The note is as tall as its wrapped lines in the font it shows with.
    if (auto* nota = m_columnasCierre[0]->findChild<QLabel*>(QStringLiteral("lblComisiones")))
        nota->setMinimumHeight(nota->heightForWidth(nota->width()));
    int ancho = m_rejillaCierre->contentsMargins().left() + m_rejillaCierre->contentsMargins().right();
    // Sums the three columns' preferred widths plus one spacing each, on top of the grid's left
    // and right margins.
    for (QWidget* c : m_columnasCierre)
        ancho += c->sizeHint().width() + m_rejillaCierre->horizontalSpacing();
    // The page's room: the pages' area less a vertical scroll bar.
    const int sitio = SSTab1 ? SSTab1->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 16 : ancho;
    // Side by side when the total fits the room, which is the pages' width less a scroll bar and
    // 16. Without SSTab1, the room equals the total, so they always go side by side.
    const bool lado = ancho <= sitio;
    for (QWidget* c : m_columnasCierre)
        m_rejillaCierre->removeWidget(c);
    m_rejillaCierre->addWidget(m_columnasCierre[0], 0, 0, Qt::AlignTop);
    // Side by side, the three share row 0 and column 2 takes the spare width. Otherwise the second
    // entry spans both rows of column 1, and the third moves under the first in column 0.
    m_rejillaCierre->addWidget(m_columnasCierre[1], 0, 1, lado ? 1 : 2, 1, Qt::AlignTop);
    m_rejillaCierre->addWidget(m_columnasCierre[2], lado ? 0 : 1, lado ? 2 : 0, Qt::AlignTop);
    m_rejillaCierre->setColumnStretch(2, lado ? 1 : 0);
    // The stretch goes to the row left empty in each arrangement, so the columns stay at the top.
    m_rejillaCierre->setRowStretch(lado ? 0 : 1, 1);
    m_rejillaCierre->setRowStretch(lado ? 1 : 0, 0);
}

void DialogConfiguracion::acomodarFilas()
{
    // Without SSTab1 the room is 0, which keeps every row left to right.
    const int sitio = SSTab1 ? SSTab1->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 40 : 0;
    for (QBoxLayout* fila : std::as_const(m_filasAdaptables)) {
        const QMargins m = fila->contentsMargins();
        // Starting at minus one spacing makes n items count n−1 spacings. Example: no margins,
        // spacing 6 and items of 100 and 200 give −6 + 106 + 206 = 306.
        int ancho = m.left() + m.right() - fila->spacing();
        for (int i = 0; i < fila->count(); ++i)
            ancho += fila->itemAt(i)->sizeHint().width() + fila->spacing();
        // A row wider than the room is stacked top to bottom. A row that fits goes back to left to
        // right, so shrinking and then widening the window restores it.
        fila->setDirection(sitio > 0 && ancho > sitio ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    }
}

void DialogConfiguracion::resizeEvent(QResizeEvent* e)
{
    // The base class runs first. Each arrangement then measures SSTab1 at its current width.
    QDialog::resizeEvent(e);
    acomodarCierre();
    acomodarComandas();
    acomodarFilas();
}

QWidget* DialogConfiguracion::paginaDomicilios()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // Both domicilio fields are capped in width, and the value field only accepts decimal digits.
    QLineEdit* valor = texto(QStringLiteral("Valor Domicilio"), true);
    valor->setMaximumWidth(220);
    l->addWidget(fila(QStringLiteral("Valor Domicilio"), valor));
    QLineEdit* concepto = texto(QStringLiteral("Concepto Domicilio"));
    concepto->setMaximumWidth(420);
    l->addWidget(fila(QStringLiteral("Concepto Domicilio"), concepto));
    l->addStretch();
    return w;
}

QWidget* DialogConfiguracion::paginaCreditos()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // Every ungrouped checkbox setting of the credits page, one per line.
    for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::Creditos, QString()))
        l->addWidget(casilla(c));
    l->addStretch();
    return w;
}

QWidget* DialogConfiguracion::paginaNotificaciones()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    // One frame per group, side by side, each holding that group's checkbox settings.
    for (const char* grupo : {"Impresora", "Email"}) {
        auto* m = Marco(QString::fromUtf8(grupo));
        auto* lm = new QVBoxLayout(m);
        for (const QString& c : dialog_configuracion::clavesDe(PaginaConfiguracion::Notificaciones, QString::fromUtf8(grupo)))
            lm->addWidget(casilla(c));
        lm->addStretch();
        l->addWidget(m);
    }
    return w;
}
