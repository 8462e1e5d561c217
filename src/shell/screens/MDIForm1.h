#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <functional>

// The main window: the first window of the run and the last one closed. Its start-up reads
// acceso, opens the database and loads the settings; closing it ends the program.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Runs the start-up. False when the program must end (the person has been told why).
    bool Cargar();
    // Shows the window over the whole screen without a frame, as a till shows it; the log-in
    // screen inside it with it.
    void Mostrar();

    // What start-up shows last (the log-in screen), registered by the shell. Without one,
    // start-up ends at the main window.
    using InicioSesion = std::function<void(MDIForm1* principal)>;
    static void RegistrarInicioSesion(InicioSesion inicio);

    // The one main window of the run (null before it exists).
    static MDIForm1* Instancia();
    // Small pictures other screens put in grid cells.
    static QPixmap imgEditar();    // 20 x 20
    static QPixmap imgEliminar();  // 16 x 16

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};
