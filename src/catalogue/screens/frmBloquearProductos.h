#pragma once
#include <QDialog>

class BtnGeneral;
class GrillaFlex;
class QComboBox;
class QPushButton;
class QTabWidget;

// "Bloquear Productos": blocks or frees products one by one or all those shown ("Por Producto"),
// and keeps each category's daily time window ("Por Categoria"). Marks are written by product
// code when the filter changes and on "Aceptar"; windows only on "Aceptar".
class frmBloquearProductos : public QDialog {
    Q_OBJECT
public:
    explicit frmBloquearProductos(QWidget* parent = nullptr);

    QTabWidget* tabs;
    GrillaFlex* TablaBloqueoProductos;
    GrillaFlex* msgBloqueoCategorias;
    QComboBox* cboHoraBloqueo;
    QComboBox* cboBloqueo;
    QPushButton* cmdTodo;
    BtnGeneral* cmdAceptar;
    BtnGeneral* cmdCerrar;

    static const QString Bloqueado;   // the mark of a blocked product
    static const QString Libre;

    void CargarBloqueos();
    void CargarProductosBloqueo(GrillaFlex* grilla, const QString& categoria);
    void GuardarBloqueoProductos();
    void AlternarProducto(int fila);
    void BloquearTodo();
    void Filtrar(const QString& categoria);
    void EditarHora(int fila, int col);
    void ElegirHora(const QString& hora);
    void Aceptar();

private:
    void marcar(int fila, bool bloqueado, const QColor& color);
    void juzgarVentana(int fila);
    int m_filaHora = -1;
    int m_colHora = -1;
};
