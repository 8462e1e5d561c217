/*
 * Runs the touch editor of the table map: a strip of zone buttons over a canvas scaled to the 9000
 * × 7500 design area, with one button per table placed from m_editor's rectangles. All plan data
 * lives in m_editor (EditorPlano); this widget converts between pixels and twips through Escala,
 * keeps ButtonMesa indexed like m_editor.Mesas and m_imagenesZona indexed like m_editor.Zonas, and
 * redraws after each change. Mouse and key input arrive through eventFilter, which drags tables,
 * moves the four resize handles and limits the figure boxes. m_mostrando is set while the boxes
 * are filled from the editor, so their textChanged handlers do not write the shown values back as
 * edits.
 */
#include "order_screen/screens/DialogConfigMesas.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "orders/ErroresPedido.h"
#include "data/RutaPrograma.h"
#include "shell/Utilidades.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/TecladoDialogo.h"
#include "ui/grids/ReglaCifra.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace dialogo_config_mesas {

// Handles stay this size on screen; the editor receives kLadoManija / s in twips, e.g. 375 twips
// at a scale of 0.08.
constexpr int kLadoManija = 30;   // pixels: a handle a finger can take

// The drawing area: the zone's picture stretched over it, the tables on top.
class Lienzo : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap imagen;

protected:
    // Uses the same scale as Escala, so the white area matches where the table buttons are placed.
    void paintEvent(QPaintEvent*) override
    {
        // Only the design area is the plan; what the window has beyond it is not.
        QPainter p(this);
        p.fillRect(rect(), QColor(200, 200, 200));
        // The smaller ratio keeps the plan's proportions: a 900 × 600 canvas gives min(0.1, 0.08)
        // = 0.08 and a 720 × 600 white area, with grey to the right.
        const double s = std::min(width() / AnchoAreaPlano, height() / AltoAreaPlano);
        const QRect area(0, 0, int(AnchoAreaPlano * s), int(AltoAreaPlano * s));
        p.fillRect(area, Qt::white);
        if (!imagen.isNull())
            p.drawPixmap(area, imagen);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
};

QFont fuentePlano(int puntos, bool negrita = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

BotonTactil* botonPlano(const QString& texto, QWidget* padre)
{
    auto* b = new BotonTactil(texto, padre);
    b->setFont(fuentePlano(12));
    b->setMinimumHeight(48);
    return b;
}

QLineEdit* cajaTexto(QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setFont(fuentePlano(14, false));
    e->setMinimumHeight(Tactil::AltoDedo);
    return e;
}

} // namespace dialogo_config_mesas

using namespace dialogo_config_mesas;

DialogConfigMesas::DialogConfigMesas(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Configuracion de mapa de mesas"));

    // The floor box: the current zone's name, which renames it as typed, and the zone buttons.
    FrameDatosPiso = new QGroupBox(QStringLiteral("Datos de Pisos"), this);
    TextNombrePiso = cajaTexto(FrameDatosPiso);
    cmdAgregarZona = botonPlano(QStringLiteral("Agregar Zona"), FrameDatosPiso);
    cmdCargarImagen = botonPlano(QStringLiteral("Cargar Imagen"), FrameDatosPiso);
    cmdEliminarZona = botonPlano(QStringLiteral("Eliminar Zona"), FrameDatosPiso);
    auto* piso = new QGridLayout(FrameDatosPiso);
    piso->addWidget(new QLabel(QStringLiteral("Nombre")), 0, 0);
    piso->addWidget(TextNombrePiso, 1, 0);
    piso->addWidget(cmdAgregarZona, 0, 1, 2, 1);
    piso->addWidget(cmdCargarImagen, 0, 2, 2, 1);
    piso->addWidget(cmdEliminarZona, 0, 3, 2, 1);
    piso->setColumnStretch(0, 1);

    // The canvas and the zone strip are watched for resizes, which rebuild the zone buttons and
    // re-place the tables.
    auto* frame1 = new QGroupBox(QStringLiteral("Nombre Del Piso"), this);
    FrameZonas = new QWidget(frame1);
    FrameZonas->setFixedHeight(56);
    FrameZonas->installEventFilter(this);
    auto* lienzo = new Lienzo(frame1);
    PictureZona = lienzo;
    PictureZona->installEventFilter(this);
    auto* f1 = new QVBoxLayout(frame1);
    f1->addWidget(FrameZonas);
    f1->addWidget(PictureZona, 1);
    // The four resize handles are children of the canvas, hidden until a table is selected; each
    // is filtered so it can be dragged.
    for (int i = 0; i < 4; ++i) {
        auto* m = new QWidget(PictureZona);
        m->setAttribute(Qt::WA_StyledBackground);
        m->setStyleSheet(QStringLiteral("background: #FF8000; border: 1px solid black;"));
        m->resize(kLadoManija, kLadoManija);
        m->installEventFilter(this);
        m->hide();
        Manijas << m;
    }

    auto* frame2 = new QWidget(this);
    frame2->setFixedWidth(300);
    TextNombreMesa = cajaTexto(frame2);
    BtnAdMesa = botonPlano(QStringLiteral("Agregar Mesa"), frame2);
    BtnDelMesa = botonPlano(QStringLiteral("Eliminar Mesa"), frame2);
    ButtonImagenMesa = botonPlano(QStringLiteral("Imagen"), frame2);
    TxtAncho = cajaTexto(frame2);
    TxtAlto = cajaTexto(frame2);
    TxtX = cajaTexto(frame2);
    TxtY = cajaTexto(frame2);
    TextFilas = cajaTexto(frame2);
    TextColumnas = cajaTexto(frame2);
    TextMesaInicial = cajaTexto(frame2);
    // The grid boxes start at 0 so an unedited grid request is answered by the editor's
    // validation, not by an empty text.
    for (QLineEdit* e : {TextFilas, TextColumnas, TextMesaInicial})
        e->setText(QStringLiteral("0"));
    BtnCuadricula = botonPlano(QStringLiteral("Cargar Cuadriculad"), frame2);
    CommandGrabar = botonPlano(QStringLiteral("Grabar Mapa"), frame2);
    CommandGrabar->setColorFondo(QColor(0x80, 0xFF, 0x80));
    auto* g2 = new QGridLayout(frame2);
    g2->setContentsMargins(0, 0, 0, 0);
    g2->setVerticalSpacing(4);
    int r = 0;
    g2->addWidget(new QLabel(QStringLiteral("Nombre")), r, 0);
    g2->addWidget(TextNombreMesa, r++, 1, 1, 3);
    g2->addWidget(BtnAdMesa, r, 0, 1, 2);
    g2->addWidget(BtnDelMesa, r++, 2, 1, 2);
    g2->addWidget(ButtonImagenMesa, r++, 0, 1, 4);
    // Each figure row adds a box and "-"/"+" buttons that step by 100 twips; Return applies the
    // typed figure, and the filter keeps the typed text numeric. r is captured by reference, so
    // every call takes the next grid row.
    auto medida = [&](const QString& etiqueta, QLineEdit* e, EditorPlano::Medida m) {
        g2->addWidget(new QLabel(etiqueta), r, 0);
        g2->addWidget(e, r, 1);
        auto* menos = botonPlano(QStringLiteral("-"), frame2);
        auto* mas = botonPlano(QStringLiteral("+"), frame2);
        menos->setFixedWidth(56);
        mas->setFixedWidth(56);
        g2->addWidget(menos, r, 2);
        g2->addWidget(mas, r++, 3);
        connect(menos, &QAbstractButton::clicked, this, [this, m] { Paso(m, -100); });
        connect(mas, &QAbstractButton::clicked, this, [this, m] { Paso(m, 100); });
        connect(e, &QLineEdit::returnPressed, this, [this, m] { AplicarMedida(m); });
        e->installEventFilter(this);
    };
    g2->addWidget(new QLabel(QStringLiteral("Tamaño")), r++, 0, 1, 4);
    medida(QStringLiteral("Ancho"), TxtAncho, EditorPlano::Medida::Ancho);
    medida(QStringLiteral("Alto"), TxtAlto, EditorPlano::Medida::Alto);
    g2->addWidget(new QLabel(QStringLiteral("Movimiento")), r++, 0, 1, 4);
    medida(QStringLiteral("Eje x"), TxtX, EditorPlano::Medida::X);
    medida(QStringLiteral("Eje y"), TxtY, EditorPlano::Medida::Y);
    auto* cuadricula = new QGroupBox(QStringLiteral("Cuadricula"), frame2);
    auto* gc = new QGridLayout(cuadricula);
    gc->setVerticalSpacing(2);
    gc->addWidget(new QLabel(QStringLiteral("Filas")), 0, 0);
    gc->addWidget(new QLabel(QStringLiteral("Columnas")), 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Inicial")), 0, 2);
    gc->addWidget(TextFilas, 1, 0);
    gc->addWidget(TextColumnas, 1, 1);
    gc->addWidget(TextMesaInicial, 1, 2);
    gc->addWidget(BtnCuadricula, 2, 0, 1, 3);
    g2->addWidget(cuadricula, r++, 0, 1, 4);
    g2->setRowStretch(r++, 1);
    // The touch keyboard for the names and figures, and a way out that saves nothing.
    auto* salir = botonPlano(QStringLiteral("Salir"), frame2);
    salir->setObjectName(QStringLiteral("cmdSalir"));
    auto* teclado = TecladoDialogo::Boton(this);
    teclado->setFont(fuentePlano(12));
    teclado->setMinimumHeight(48);
    g2->addWidget(teclado, r, 0, 1, 2);
    g2->addWidget(salir, r++, 2, 1, 2);
    g2->addWidget(CommandGrabar, r++, 0, 1, 4);
    // Closing needs confirmation, since nothing is saved on this path.
    connect(salir, &QAbstractButton::clicked, this, [this] {
        if (MsgPregunta(QStringLiteral("Los cambios que no se grabaron se pierden.\n¿Desea salir del mapa sin grabar?"), ajustes().identidad.NombreEstablecimiento))
            close();
    });

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(FrameDatosPiso);
    derecha->addWidget(frame1, 1);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(frame2);
    todo->addLayout(derecha, 1);

    // Wraps a handler so it runs under ErroresPedido::Atrapar with the button's label.
    auto atrapar = [](const QString& que, auto&& f) { return [que, f] { ErroresPedido::Atrapar(que, f); }; };
    connect(cmdAgregarZona, &QAbstractButton::clicked, this, atrapar(QStringLiteral("Agregar Zona"), [this] { AgregarZona(); }));
    connect(cmdEliminarZona, &QAbstractButton::clicked, this, atrapar(QStringLiteral("Eliminar Zona"), [this] { EliminarZona(); }));
    connect(cmdCargarImagen, &QAbstractButton::clicked, this, [this] {
        const QString a = QFileDialog::getOpenFileName(this, QStringLiteral("Cargar Imagen"), RutaAplicacion() + QStringLiteral("/imagenes/zonas/"),
                                                       QStringLiteral("Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)"));
        // A cancelled file dialog returns an empty text, which CargarImagenZona ignores.
        CargarImagenZona(a);
    });
    connect(BtnAdMesa, &QAbstractButton::clicked, this, atrapar(QStringLiteral("Agregar Mesa"), [this] { AgregarMesa(); }));
    connect(BtnDelMesa, &QAbstractButton::clicked, this, atrapar(QStringLiteral("Eliminar Mesa"), [this] { EliminarMesa(); }));
    connect(ButtonImagenMesa, &QAbstractButton::clicked, this, [this] {
        const QString a = QFileDialog::getOpenFileName(this, QStringLiteral("Imagen"), RutaAplicacion() + QStringLiteral("/imagenes/mesas/"),
                                                       QStringLiteral("Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)"));
        ImagenMesa(a);
    });
    connect(BtnCuadricula, &QAbstractButton::clicked, this, atrapar(QStringLiteral("Cuadricula"), [this] { Cuadricula(); }));
    // The window closes only when the map was saved; on a refusal it stays open with the plan as
    // edited.
    connect(CommandGrabar, &QAbstractButton::clicked, this, atrapar(QStringLiteral("Grabar Mapa"), [this] {
        if (Grabar())
            close();
    }));
    connect(TextNombrePiso, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Ignored while SeleccionarZona fills the box, otherwise selecting a zone would rename it
        // with its own name.
        if (m_mostrando)
            return;
        m_editor.RenombrarZona(t);
        // The index is checked because ZonaActual can point past the buttons before they are
        // rebuilt.
        if (m_editor.ZonaActual >= 0 && m_editor.ZonaActual < ButtonZona.size())
            ButtonZona[m_editor.ZonaActual]->setText(t);
    });
    connect(TextNombreMesa, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_mostrando)
            return;
        m_editor.RenombrarMesa(t);
        if (m_editor.MesaActual >= 0 && m_editor.MesaActual < ButtonMesa.size())
            ButtonMesa[m_editor.MesaActual]->setText(t);
    });

    // Loads the stored plan into the editor before any buttons exist.
    ErroresPedido::Atrapar(QStringLiteral("Mapa de Mesas"), [this] { m_editor.Cargar(); });
    // One pixmap slot per zone, empty until a picture is loaded in this session.
    m_imagenesZona.resize(m_editor.Zonas.size());
    // Table buttons are created in index order and hidden; zone buttons wait for showEvent because
    // their width comes from FrameZonas.
    for (int k = 0; k < m_editor.Mesas.size(); ++k)
        crearBotonMesa(k);
    // The plan's room on a 1366 x 768 till; a smaller screen gets the window at its own size.
    QSize tamano(1366, 740);
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size());
    resize(tamano);
}

void DialogConfigMesas::showEvent(QShowEvent* e)
{
    // Each showing rebuilds the zone strip at its laid-out width and opens on the first zone.
    QWidget::showEvent(e);
    CargarBotonesZona();
    SeleccionarZona(0);
}

double DialogConfigMesas::Escala() const
{
    // Pixels per twip, the same formula Lienzo paints with; 0 when the canvas has no size, which
    // the callers check.
    return std::min(PictureZona->width() / AnchoAreaPlano, PictureZona->height() / AltoAreaPlano);
}

QRect DialogConfigMesas::RectanguloPantalla(const QRectF& d) const
{
    const double s = Escala();
    // Each edge is scaled, then rounded to whole pixels by toRect.
    return QRectF(d.left() * s, d.top() * s, d.width() * s, d.height() * s).toRect();
}

void DialogConfigMesas::crearBotonMesa(int k)
{
    // Appended, so button k stands for m_editor.Mesas[k] as long as buttons are made in table
    // order.
    auto* b = new BotonTactil(m_editor.Mesas[k].idmesa, PictureZona);
    b->setFont(fuentePlano(14));
    b->setColorFondo(QColor(0x00, 0xFF, 0x00));
    b->installEventFilter(this);
    b->hide();
    ButtonMesa << b;
}

void DialogConfigMesas::CargarBotonesZona()
{
    // The old zone buttons are deleted and made anew, each bound to its zone index.
    qDeleteAll(ButtonZona);
    ButtonZona.clear();
    const int n = int(m_editor.Zonas.size());
    // The strip is split evenly: 800 pixels and 3 zones give 266-pixel slots with buttons 262
    // wide, leaving a 4-pixel gap.
    const int ancho = n > 0 ? FrameZonas->width() / n : 0;
    for (int i = 0; i < n; ++i) {
        auto* b = botonPlano(m_editor.Zonas[i].Nombre, FrameZonas);
        b->setGeometry(i * ancho, 0, ancho - 4, FrameZonas->height());
        connect(b, &QAbstractButton::clicked, this, [this, i] { SeleccionarZona(i); });
        b->show();
        ButtonZona << b;
    }
}

void DialogConfigMesas::SeleccionarZona(int zona)
{
    // An index outside the zones is ignored, so calling with 0 when there are no zones does
    // nothing.
    if (zona < 0 || zona >= m_editor.Zonas.size())
        return;
    m_editor.ZonaActual = zona;
    // value() returns a null pixmap for a zone without a picture, and the canvas then stays white.
    static_cast<Lienzo*>(PictureZona)->imagen = m_imagenesZona.value(zona);
    PictureZona->update();
    for (int i = 0; i < ButtonZona.size(); ++i)
        ButtonZona[i]->setColorFondo(i == zona ? QColor(0xFF, 0xC0, 0x80) : QColor(0xE0, 0xE0, 0xE0));
    ubicarMesas();
    // Guarded so the name shown is not taken as a rename.
    m_mostrando = true;
    TextNombrePiso->setText(m_editor.Zonas[zona].Nombre);
    m_mostrando = false;
    TextNombrePiso->selectAll();
    // Selecting a zone leaves no table picked, so the handles are hidden.
    mostrarManijas(false);
}

void DialogConfigMesas::ubicarMesas()
{
    for (int k = 0; k < ButtonMesa.size(); ++k) {
        ButtonMesa[k]->setGeometry(RectanguloPantalla(m_editor.Rectangulo(k)));
        // Every button is re-placed, not only those of the zone; the editor decides which are
        // visible in the current zone.
        ButtonMesa[k]->setVisible(m_editor.Visible(k, m_editor.ZonaActual));
    }
}

void DialogConfigMesas::AgregarZona()
{
    m_editor.AgregarZona();
    // Keeps one image slot per zone before the buttons are rebuilt.
    m_imagenesZona.resize(m_editor.Zonas.size());
    CargarBotonesZona();
    // Shows whatever zone the editor now marks as current.
    SeleccionarZona(m_editor.ZonaActual);
}

void DialogConfigMesas::EliminarZona()
{
    // Taken before EliminarZona, because the editor may change ZonaActual.
    const int z = m_editor.ZonaActual;
    if (!m_editor.EliminarZona())
        return;
    // Removes the picture at the same index, so later zones keep their own pictures.
    if (z < m_imagenesZona.size())
        m_imagenesZona.removeAt(z);
    CargarBotonesZona();
    SeleccionarZona(0);
}

void DialogConfigMesas::CargarImagenZona(const QString& archivo)
{
    if (archivo.isEmpty())
        return;
    QPixmap p;
    // A file that does not load leaves the zone's picture and path unchanged.
    if (!p.load(archivo)) {
        MsgInformacion(QStringLiteral("No se pudo abrir la imagen ") + archivo);
        return;
    }
    const int z = m_editor.ZonaActual;
    // Resized first so the write at z is in range.
    m_imagenesZona.resize(m_editor.Zonas.size());
    m_imagenesZona[z] = p;
    m_editor.Zonas[z].Imagen = archivo;
    m_editor.Zonas[z].TieneImagen = true;
    SeleccionarZona(z);
}

void DialogConfigMesas::AgregarMesa()
{
    // The new table takes the size of the selected one.
    const QRectF actual = m_editor.Rectangulo(m_editor.MesaActual);
    const int k = m_editor.AgregarMesa(actual.width(), actual.height());
    crearBotonMesa(k);
    ubicarMesas();
}

void DialogConfigMesas::EliminarMesa()
{
    // No button is deleted; ubicarMesas sets each button's visibility from the editor.
    m_editor.EliminarMesa();
    ubicarMesas();
    mostrarManijas(false);
}

void DialogConfigMesas::SeleccionarMesa(int mesa)
{
    if (mesa < 0 || mesa >= ButtonMesa.size())
        return;
    m_editor.MesaActual = mesa;
    // The image button shows the selected table's picture.
    ButtonImagenMesa->setIcon(ButtonMesa[mesa]->icon());
    for (int k = 0; k < ButtonMesa.size(); ++k)
        ButtonMesa[k]->setColorFondo(k == mesa ? QColor(0xFF, 0xFF, 0x00) : QColor(0x00, 0xFF, 0x00));
    MostrarDatosMesa();
    mostrarManijas(true);
}

void DialogConfigMesas::ImagenMesa(const QString& archivo)
{
    const int k = m_editor.MesaActual;
    // Both a cancelled dialog and the absence of a selected table leave everything unchanged.
    if (archivo.isEmpty() || k < 0 || k >= ButtonMesa.size())
        return;
    QPixmap p;
    if (!p.load(archivo)) {
        MsgInformacion(QStringLiteral("No se pudo abrir la imagen ") + archivo);
        return;
    }
    ButtonMesa[k]->setIcon(p);
    ButtonMesa[k]->setIconSize(QSize(48, 48));
    ButtonImagenMesa->setIcon(p);
    // Only the file path is kept in the editor.
    m_editor.Mesas[k].Imagen = archivo;
}

void DialogConfigMesas::Cuadricula()
{
    const int antes = int(m_editor.Mesas.size());
    // The editor validates the three texts and answers a reason when it refuses; then no table is
    // added.
    const QString motivo = m_editor.GenerarCuadricula(TextFilas->text(), TextColumnas->text(), TextMesaInicial->text());
    if (!motivo.isEmpty()) {
        MsgInformacion(motivo, ajustes().identidad.NombreEstablecimiento);
        return;
    }
    // Buttons are made only for the new tables: with 10 tables before and a 2 × 3 grid, k runs
    // from 10 to 15.
    for (int k = antes; k < m_editor.Mesas.size(); ++k)
        crearBotonMesa(k);
    ubicarMesas();
    mostrarManijas(false);
}

QLineEdit* DialogConfigMesas::caja(EditorPlano::Medida m) const
{
    switch (m) {
    case EditorPlano::Medida::X: return TxtX;
    case EditorPlano::Medida::Y: return TxtY;
    case EditorPlano::Medida::Ancho: return TxtAncho;
    case EditorPlano::Medida::Alto: return TxtAlto;
    }
    // Reached only by a value outside the four cases.
    return TxtX;
}

void DialogConfigMesas::AplicarMedida(EditorPlano::Medida m)
{
    const QString motivo = m_editor.AplicarMedida(m, caja(m)->text());
    // After a refusal the boxes are refilled from the editor, replacing the typed figure.
    if (!motivo.isEmpty()) {
        MsgInformacion(motivo);
        MostrarDatosMesa();
        return;
    }
    ubicarMesas();
    MostrarDatosMesa();
}

void DialogConfigMesas::Paso(EditorPlano::Medida m, double paso)
{
    const QRectF r = m_editor.Rectangulo(m_editor.MesaActual);
    // A null rectangle means no table is selected.
    if (r.isNull())
        return;
    double v = 0;
    switch (m) {
    case EditorPlano::Medida::X: v = r.left(); break;
    case EditorPlano::Medida::Y: v = r.top(); break;
    case EditorPlano::Medida::Ancho: v = r.width(); break;
    case EditorPlano::Medida::Alto: v = r.height(); break;
    }
    const bool tamano = m == EditorPlano::Medida::Ancho || m == EditorPlano::Medida::Alto;
    // Sizes stop at MedidaMinima and positions at 0: a width of 150 stepped by -100 gives 50, or
    // MedidaMinima when that is larger.
    v = std::max(tamano ? EditorPlano::MedidaMinima : 0.0, v + paso);
    // The stepped value goes through the box and AplicarMedida, so it passes the same checks as a
    // typed figure.
    caja(m)->setText(QString::number(qlonglong(std::llround(v))));
    AplicarMedida(m);
}

void DialogConfigMesas::MostrarDatosMesa()
{
    const QRectF r = m_editor.Rectangulo(m_editor.MesaActual);
    if (r.isNull())
        return;
    // Guarded so filling the name box does not rename the table.
    m_mostrando = true;
    TextNombreMesa->setText(m_editor.Mesas[m_editor.MesaActual].idmesa);
    TxtX->setText(QString::number(qlonglong(std::llround(r.left()))));
    TxtY->setText(QString::number(qlonglong(std::llround(r.top()))));
    TxtAncho->setText(QString::number(qlonglong(std::llround(r.width()))));
    TxtAlto->setText(QString::number(qlonglong(std::llround(r.height()))));
    m_mostrando = false;
    ubicarManijas();
}

void DialogConfigMesas::ArrastrarMesa(int mesa, const QPoint& desde, const QPoint& hasta)
{
    // Points are in pixels; dividing by the scale hands the editor twips, and 0 means no canvas to
    // map to.
    const double s = Escala();
    if (s <= 0)
        return;
    m_editor.Arrastrar(mesa, desde.x() / s, desde.y() / s, hasta.x() / s, hasta.y() / s);
    // Only the dragged button is re-placed during the move, not the whole map.
    ButtonMesa[mesa]->setGeometry(RectanguloPantalla(m_editor.Rectangulo(mesa)));
    MostrarDatosMesa();
}

void DialogConfigMesas::SoltarManija(int manija, const QPoint& punto)
{
    const double s = Escala();
    // A drop outside the canvas, or an index that is not one of the four handles, changes nothing.
    if (s <= 0 || manija < 0 || manija > 3 || !PictureZona->rect().contains(punto))
        return;
    const int k = m_editor.MesaActual;
    // ManijasMesa::Soltar works out the table's new rectangle from the handle, the drop point and
    // the current rectangle, all in twips.
    const QRectF r = ManijasMesa::Soltar(ManijasMesa::Manija(manija), QPointF(punto.x() / s, punto.y() / s), m_editor.Rectangulo(k),
                                         kLadoManija / s);
    m_editor.FijarRectangulo(k, r);
    ubicarMesas();
    MostrarDatosMesa();
}

void DialogConfigMesas::ubicarManijas()
{
    const double s = Escala();
    const QRectF r = m_editor.Rectangulo(m_editor.MesaActual);
    // Nothing to place without a scale or a selected table; the handles keep their old spots.
    if (s <= 0 || r.isNull())
        return;
    for (int i = 0; i < 4; ++i)
        Manijas[i]->setGeometry(RectanguloPantalla(ManijasMesa::Posicion(ManijasMesa::Manija(i), r, kLadoManija / s)));
}

void DialogConfigMesas::mostrarManijas(bool visibles)
{
    for (QWidget* m : Manijas) {
        m->setVisible(visibles);
        // Raised so handles stay above table buttons made after them.
        m->raise();
    }
    if (visibles)
        ubicarManijas();
}

bool DialogConfigMesas::Grabar()
{
    // On a refusal nothing is stored; the editor's reason is shown and its current zone and table
    // are shown again.
    const QString motivo = m_editor.Guardar();
    if (!motivo.isEmpty()) {
        MsgInformacion(motivo, ajustes().identidad.NombreEstablecimiento);
        CargarBotonesZona();
        SeleccionarZona(m_editor.ZonaActual);
        SeleccionarMesa(m_editor.MesaActual);
        return false;
    }
    // Reloads the global zone list so the order screen's map uses the saved zones.
    ListaZonas = DAO_Zonas().getZonas();
    MsgExito(QStringLiteral("El mapa se ha guardado correctamente"), QStringLiteral("Confirmacion de Registro"));
    return true;
}

bool DialogConfigMesas::eventFilter(QObject* o, QEvent* e)
{
    // Returns false so the widget still handles its own resize after the map is rescaled.
    if (e->type() == QEvent::Resize && (o == PictureZona || o == FrameZonas)) {
        if (o == FrameZonas)
            CargarBotonesZona();
        SeleccionarZona(m_editor.ZonaActual);
        return false;
    }
    // Pointer lookups: -1 when o is neither a table button nor a handle.
    const int mesa = int(ButtonMesa.indexOf(static_cast<BotonTactil*>(o)));
    const int manija = int(Manijas.indexOf(static_cast<QWidget*>(o)));
    auto* raton = dynamic_cast<QMouseEvent*>(e);
    if (mesa >= 0 && raton) {
        const QPoint p = raton->position().toPoint();
        // A press selects the table and stores the point that later moves are measured from.
        if (e->type() == QEvent::MouseButtonPress) {
            m_inicial = p;
            m_arrastrando = true;
            SeleccionarMesa(mesa);
            return true;
        }
        // A move with no press seen first is not a drag.
        if (e->type() == QEvent::MouseMove && m_arrastrando) {
            ArrastrarMesa(mesa, m_inicial, p);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            m_arrastrando = false;
            MostrarDatosMesa();
            mostrarManijas(true);
            return true;
        }
    }
    if (manija >= 0 && raton) {
        if (e->type() == QEvent::MouseButtonPress) {
            m_manija = manija;
            return true;
        }
        if (e->type() == QEvent::MouseMove && m_manija == manija) {
            // The handle follows the finger centred under it; mapToParent turns the handle's local
            // point into canvas coordinates.
            Manijas[manija]->move(Manijas[manija]->mapToParent(raton->position().toPoint()) - QPoint(kLadoManija / 2, kLadoManija / 2));
            return true;
        }
        // Only a release on the handle that was pressed places the table.
        if (e->type() == QEvent::MouseButtonRelease && m_manija == manija) {
            m_manija = -1;
            SoltarManija(manija, Manijas[manija]->mapToParent(raton->position().toPoint()));
            return true;
        }
    }
    if (mesa >= 0 && e->type() == QEvent::KeyPress) {
        // A character typed on a table starts its number.
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // Only printable text starts a name; keys that carry no character fall through.
        if (!t.isEmpty() && t.at(0).isPrint()) {
            TextNombreMesa->setText(t);
            TextNombreMesa->setFocus();
            TextNombreMesa->setCursorPosition(int(t.size()));
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && (o == TxtX || o == TxtY || o == TxtAncho || o == TxtAlto)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Editing and confirm keys pass; any other character is swallowed unless ReglaCifra admits
        // it as a decimal figure.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Backspace || k->text().isEmpty())
            return false;
        return !ReglaCifra::Admite(static_cast<QLineEdit*>(o), k->text().at(0).unicode(), ReglaCifra::Clase::Decimal);
    }
    return QWidget::eventFilter(o, e);
}
