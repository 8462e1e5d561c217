#pragma once
#include <QSet>
#include "ui/touch/BotonTactil.h"
#include "ui/touch/RejillaBotones.h"
#include <QPointer>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

class CajaImagen;

// The touch menu: a grid of large buttons laid out inside the control, one element highlighted
// by the pivot button laid over it. The host sets NumeroElementos (and Filas, columnas,
// separador, escalaImagen), calls Distribuir, then fills each Caption and Picture. Arrow keys
// move the highlight, Enter chooses it; a touch chooses the element touched.
class MatrizBotones : public QWidget {
    Q_OBJECT
public:
    explicit MatrizBotones(QWidget* parent = nullptr);

    double escalaImagen() const { return m_escala; }
    void setEscalaImagen(double e) { m_escala = e; }
    qint16 Filas() const { return m_filas; }
    void setFilas(qint16 f) { m_filas = f; }
    qint16 columnas() const { return m_columnas; }
    void setColumnas(qint16 c) { m_columnas = c; }
    qint16 NumeroElementos() const { return m_n; }
    void setNumeroElementos(qint16 n) { m_n = n; }
    qint32 separador() const { return m_separador; }
    void setSeparador(qint32 s) { m_separador = s; }

    QString Caption(int index) const;
    void setCaption(int index, const QString& texto);
    // Colours as stored values (RGB with red low, or a system colour 0x800000NN).
    quint32 BgBotonNormal() const { return m_bgNormal; }
    void setBgBotonNormal(quint32 c);
    quint32 BgBotonPivote() const { return m_bgPivote; }
    void setBgBotonPivote(quint32 c);

    void selectIndex(int index);
    // componente 0: standard style (picture above the caption, scaled by escalaImagen);
    // otherwise the alternate style, whose picture goes beside (1) or above (7) the caption.
    void Distribuir(quint8 componente = 0, qint32 PicturePosition = 0);

    using QWidget::setEnabled;
    // A place left empty: its element is not shown and the others keep their places (a menu
    // whose keys stay put whatever is missing for the person). Distribuir clears them.
    void setVacio(int index, bool vacio);
    bool Vacio(int index) const { return m_vacios.contains(index); }
    bool Enabled(int index) const;
    void setEnabled(int index, bool habilitado);
    QPixmap Picture(int index) const;
    void setPicture(int index, const QPixmap& imagen);

    qint16 IndicePivote() const { return m_pivote; }
    const MatrizIndices& MatrizIndicesActual() const { return m_indices; }
    bool EstiloAlterno() const { return m_alterno; }
    // Element of the current style (the pivot button is the last: index NumeroElementos).
    BotonTactil* Elemento(int index) const;
    BotonTactil* Pivote() const;
    // Size of the surface a picture of that element is fitted to (twips).
    QSizeF SuperficieImagen(int index) const;

    // Saved layout: "BgBotonNormal", "BgBotonPivote", "separador".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

signals:
    // Before the matrix acts on a key: the host may change the code (0 ignores the key).
    void KeyDown(int& KeyCode);
    // An element was chosen; a value the host writes becomes the selection.
    void Click(int& Index);
    // The right button was released over an element (standard style).
    void ClickRight(int& Index);
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QVector<QPointer<BotonTactil>>& arreglo() { return m_alterno ? m_menu2 : m_menu; }
    const QVector<QPointer<BotonTactil>>& arreglo() const { return m_alterno ? m_menu2 : m_menu; }
    BotonTactil* nuevoElemento(QVector<QPointer<BotonTactil>>& a);
    void disponer(QVector<QPointer<BotonTactil>>& a, bool reusar);
    void elegir(int i);
    void moverPivote(int i, bool conTamano);
    void pintarFondo(BotonTactil* b, quint32 c);

    QVector<QPointer<BotonTactil>> m_menu;    // standard style; the last one is the pivot
    QVector<QPointer<BotonTactil>> m_menu2;   // alternate style
    CajaImagen* m_superficie;
    MatrizIndices m_indices;
    double m_escala = 0;
    qint16 m_filas = 0;
    qint16 m_columnas = 0;
    qint16 m_n = 0;
    qint32 m_separador = 100;
    quint32 m_bgNormal;
    quint32 m_bgPivote;
    qint16 m_pivote = 0;
    bool m_alterno = false;
    bool m_distribuida = false;
    QSet<int> m_vacios;
    quint32 m_distribuciones = 0;   // layouts made, to tell one made while a Click is handled
};
