#pragma once
#include "order_screen/EditorPlano.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class BotonTactil;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Configuracion de mapa de mesas": the floor-plan editor. Zones are added, named, pictured and
// deleted; tables are added one by one or as a grid, numbered, moved and sized by dragging, by
// the boxes and their +/- keys or by the corner handles; "Grabar Mapa" saves the whole plan in
// one go and closes. The drawing area is the design area (9000 × 7500 twips) scaled to the
// window.
class DialogConfigMesas : public QWidget {
    Q_OBJECT
public:
    explicit DialogConfigMesas(QWidget* parent = nullptr);

    EditorPlano& Editor() { return m_editor; }

    // ---- zones
    void CargarBotonesZona();
    void SeleccionarZona(int zona);
    void AgregarZona();
    void EliminarZona();
    void CargarImagenZona(const QString& archivo);
    // ---- tables
    void AgregarMesa();
    void EliminarMesa();
    void SeleccionarMesa(int mesa);
    void ImagenMesa(const QString& archivo);
    void Cuadricula();
    // A typed measure (Enter in its box) and the +/- keys beside it.
    void AplicarMedida(EditorPlano::Medida medida);
    void Paso(EditorPlano::Medida medida, double paso);
    // Drags in pixels of the drawing area.
    void ArrastrarMesa(int mesa, const QPoint& desde, const QPoint& hasta);
    void SoltarManija(int manija, const QPoint& punto);
    void MostrarDatosMesa();
    // "Grabar Mapa"; false when refused (the window stays open).
    bool Grabar();

    // Pixels of the drawing area per design twip.
    double Escala() const;
    QRect RectanguloPantalla(const QRectF& diseno) const;

    QGroupBox* FrameDatosPiso;
    QLineEdit* TextNombrePiso;
    BotonTactil* cmdAgregarZona;
    BotonTactil* cmdCargarImagen;
    BotonTactil* cmdEliminarZona;
    QWidget* FrameZonas;
    QVector<BotonTactil*> ButtonZona;
    QWidget* PictureZona;
    QVector<BotonTactil*> ButtonMesa;
    QVector<QWidget*> Manijas;   // top-left, top-right, bottom-left, bottom-right
    QLineEdit* TextNombreMesa;
    BotonTactil* BtnAdMesa;
    BotonTactil* BtnDelMesa;
    BotonTactil* ButtonImagenMesa;
    QLineEdit* TxtAncho;
    QLineEdit* TxtAlto;
    QLineEdit* TxtX;
    QLineEdit* TxtY;
    QLineEdit* TextFilas;
    QLineEdit* TextColumnas;
    QLineEdit* TextMesaInicial;
    BotonTactil* BtnCuadricula;
    BotonTactil* CommandGrabar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    EditorPlano m_editor;
    QVector<QPixmap> m_imagenesZona;
    bool m_arrastrando = false;
    QPoint m_inicial;
    int m_manija = -1;
    bool m_mostrando = false;
    void crearBotonMesa(int k);
    void ubicarMesas();
    void ubicarManijas();
    void mostrarManijas(bool visibles);
    QLineEdit* caja(EditorPlano::Medida medida) const;
};
