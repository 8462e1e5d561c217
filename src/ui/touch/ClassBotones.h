#pragma once
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>

class CajaImagen;

// Turns a picture box into a drawn button: the form's background under it (so it looks
// transparent), a one-line border and a centred caption; a press shifts it slightly and changes
// the colours until the release.
class ClassBotones : public QObject {
    Q_OBJECT
public:
    explicit ClassBotones(QObject* parent = nullptr);

    // Only the first call attaches a box; later calls change nothing.
    void Init(CajaImagen* El_Picturebox, const QString& Caption, const QColor& FontColor, double FontSize,
              const QColor& FontColorDown, const QColor& BorderColorUp, const QColor& BorderColorDown);

    CajaImagen* Caja() const { return m_caja; }
    bool Apretado() const { return m_apretado; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void PintarBotonArriba();
    void CentrarTexto(const QColor& tinta);
    void Borde(const QColor& c);
    QPointer<CajaImagen> m_caja;
    QString m_caption;
    QColor m_tinta, m_tintaAbajo, m_bordeArriba, m_bordeAbajo;
    QPoint m_posicion;
    bool m_apretado = false;
};
