#pragma once
#include "shell/MenuPrincipal.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class CajaImagen;
class CtlReloj;
class MDIForm1;
class MatrizBotones;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class xcKeypadMax;

// The log-in screen, which after a sign-in is the main menu: code entry on the big keypad while
// nobody is signed in; the user's photo, name and menu after. One instance for the whole run.
class Frmmesero : public QWidget {
    Q_OBJECT
public:
    // The single instance, created (not shown) on first use.
    static Frmmesero* Instancia();
    static bool Existe();
    // Shows the screen as the main window's content: the last step of start-up.
    static void MostrarEn(MDIForm1* principal);
    ~Frmmesero() override;

    // Working-date warnings against the PC's date.
    void Fechando();
    // Asks a master user for the code of the clock.
    bool ValidarClaveAdicional();
    // Ends the session and goes back to code entry.
    void CerrarSesion();
    // What a menu caption does.
    void EntrarOpcion(const QString& caption);
    // Width of a text in the window's font, in twips (grids size their columns with it).
    int TextWidth(const QString& texto) const;

    const MenuUsuario& Menu() const { return m_menu; }

    // Controls, named as the screen's own.
    QWidget* ptbMenu;
    QLabel* Img[5];
    CajaImagen* pctFotoEmpleado;
    QLabel* lblNombreUsuario;
    QLabel* imgLogo;
    QLabel* imgBg;
    QLineEdit* Txtpw;
    QLabel* imgClave;
    xcKeypadMax* xcKeypad;
    MatrizBotones* frmBotones;
    MatrizBotones* frmSubMenu;
    QWidget* pctFooter;
    QLabel* lblFechaSistem;
    QLabel* lblOcupacion;
    QLabel* lblReservas;
    CtlReloj* TextHoraSistema;
    QCalendarWidget* mvwFechaSistema;
    QLabel* Label3;
    QTimer trmProcesos;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit Frmmesero(QWidget* parent = nullptr);
    void Txtpw_Change();
    void IniciarSesion();
    void MostrarUsuario();
    void MostrarMenu();
    void MostrarSubMenu(const QString& grupo);
    void llenarMatriz(MatrizBotones* m, const ListaMenu& lista);
    void ActualizarFecha();
    void MostrarMensajes();
    void Img_Click(int indice);
    void trmProcesos_Timer();
    void enfocar();
    void abrirPedido();

    MenuUsuario m_menu;
    bool m_entrando = false;
};
