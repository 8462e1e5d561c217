#pragma once
#include "ui/touch/BotonTactil.h"
#include <QDialog>

class QLabel;
class QTimer;

// The system's message box: borderless, white, a face that tells the kind of message and large
// buttons. Kind 0 asks (Aceptar / Cerrar), 1 tells a refusal or an error (Aceptar), 2 is a notice
// that closes by itself after 800 ms, 3 tells a success or a plain fact (Aceptar). Each call of
// the message procedures opens a fresh box.
class dglMsgBox : public QDialog {
    Q_OBJECT
public:
    enum Tipo { Pregunta = 0, Informacion = 1, Aviso = 2, Exito = 3 };
    static constexpr int kTipos = 4;

    explicit dglMsgBox(QWidget* parent = nullptr);

    int TipoMsgbox = 0;
    bool seleccion = false;

    // Puts text and title, and lays the box out for TipoMsgbox (the load step), on its screen.
    void Cargar(const QString& texto, const QString& titulo);
    // Lays the box out around its text within a screen of that size: wider, then taller, and
    // past the screen's size in smaller letters. Nothing of a long message is cut.
    void Ajustar(const QSize& pantalla);

    QLabel* lblText;
    QLabel* imgIcono[kTipos];
    QWidget* frmBtn[2];
    BotonTactil* OKButton;
    BotonTactil* CancelButton;
    BotonTactil* cmdAceptar;
    QTimer* trmClose;

    static constexpr double kPuntosTexto = 15.75;
    static constexpr double kPuntosTextoLargo = 12;
    static constexpr double kPuntosMinimos = 8;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
};
