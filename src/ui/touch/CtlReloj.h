#pragma once
#include <QTime>
#include <QVariantMap>
#include <QWidget>

class QLineEdit;
class QTimer;

// The time of day as "HH:mm:ss", refreshed every second from the moment the clock exists;
// CambiarEstado stops and restarts it.
class CtlReloj : public QWidget {
    Q_OBJECT
public:
    explicit CtlReloj(QWidget* parent = nullptr);

    bool estado() const { return m_estado; }
    quint32 Color() const;
    void setColor(quint32 c);
    quint32 BColor() const;
    void setBColor(quint32 c);
    QString Caption() const;
    void CambiarEstado();

    // Saved settings "fColor", "bColor", "Font" and "Estado" (keys in any case).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

    static QString TextoHora(const QTime& t);
    // Wide enough for "Hora actual" and any time in its font: no digit is ever cut.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

    QLineEdit* TxtHora;
    QTimer* Timer1;

signals:
    void ClickPersonal();
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_estado = true;
};
