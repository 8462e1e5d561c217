#pragma once
#include <QWidget>

class QLabel;
class QTimer;

// One line of white bold notice text on an orange band across its host. The host shows and hides
// it; every 5 seconds from the moment it was shown (or resized) it raises AvisoOculto.
class CltAviso : public QWidget {
    Q_OBJECT
public:
    explicit CltAviso(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);   // shown the next time the notice is shown

    QLabel* lblAviso;
    QTimer* trmOculta;
    static constexpr double kAlto = 720;   // twips

signals:
    void AvisoOculto();
    void PropiedadCambiada(const QString& nombre);

protected:
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    // The notice's whole text on its band: a smaller letter, then two lines, where the band is
    // narrow (a 1024 screen).
    void ajustarTexto();
    QString m_caption;
};
