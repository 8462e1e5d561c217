#pragma once
#include "catalogue/RegistroProducto.h"
#include "order_screen/Elecciones.h"
#include "order_screen/LineaPedido.h"
#include "order_screen/TotalesCuenta.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"
#include "parties/RegistroTercero.h"

#include <QString>
#include <QVector>

// The account on the order screen: the table, counter sale or delivery chosen, the lines of
// its grid (its stored lines while it is looked at, the new lines while an order is taken),
// its customer, discounts and totals, and everything the screen does to it. The screen shows
// this state and calls these operations; the person is asked through the message boxes
// (data/Interlocutor.h) and the dialogs behind Elecciones.
class CuentaPedido {
public:
    explicit CuentaPedido(Elecciones& elecciones);

    // ---- the state the screen shows
    // 1 floor plan and account view; 2 products by the pads; 3 products by code; 4 a whole
    // table waits for its destination; 5 chosen lines wait for their destination.
    int ModoPedido = 1;
    QString IdMesaActual;               // "" none, "MOSTRADOR", "DOMICILIO" or the stored account's id
    bool MesaLibre = false;             // the table was free (green) when it was opened
    QVector<LineaPedido> Lineas;
    QVector<clsAcompanamientos> AdicionalesCuenta;
    int IdClienteCuenta = 0;
    int IdRecomendadoCuenta = 0;
    RegistroTercero TerceroCuenta;
    int ListaPrecioCuenta = 0;
    Dinero ValorCuenta;
    Dinero ValorPropina;
    double PorcentajeDescuentoCuenta = 0;
    Dinero ValorDescuentoCuenta;
    Dinero DescuentoProductos;
    int CantidadGroupon = 0;
    QVector<TotalesCuenta::Fila> Totales;

    struct Datos {
        QString Nombre, Telefono, Direccion;
    };
    QString Mesero = QStringLiteral("Mesero");
    Datos Cliente;                      // "Datos Cliente"
    Datos Domicilio;                    // "Datos Domicilio"
    QString DetalleDomicilio;
    QString NombreRecomendador, DocumentoRecomendador;
    bool AsignarClienteVisible = true;
    bool AsignarRecomendadorVisible = true;
    QString Aviso;                      // the notice shown over the screen; "" hidden

    struct LineaTraslado {
        int IdComanda = 0;
        QString Nombre;
        double Cantidad = 0;
        int Fila = 0;
    };
    QVector<LineaTraslado> ComandasTraslado;

    // ---- the account
    // An empty account panel: no line, no discount, no transfer chosen; side dishes of lines
    // never saved go with them.
    void LimpiarPedido();
    // Back to the starting situation for the next account (the mode comes from the settings).
    void Reinicio();
    // The starting mode: 3 taking by code, 2 a counter sale at once, else 1.
    static int ModoInicial();
    // Loads the stored account of IdMesaActual, every line on its own row. False when it has no
    // line (the screen then starts taking products for it).
    bool CargarCuentaMesa();
    // The display label of the account.
    QString Etiqueta() const;

    // ---- products
    // The pad's touch: adds one line of quantity 1 with its options and preferences; a product
    // without price, blocked (also since the pad was built) or without its tax row is refused
    // with a message.
    bool AgregarProducto(const RegistroProducto& producto);
    // The product with that bar code, or of that code (the name search): blocked or not, without
    // option groups, with its preferences. False when no product has the bar code (nothing
    // added, nothing said).
    bool AgregarPorCodigoBarras(const QString& codigoBarras);
    bool AgregarPorCodigo(const QString& codigo);
    // The product of a code as the code and name entries take it: from the sale catalogue, else
    // from the store; without option groups.
    static RegistroProducto ProductoPorCodigo(const QString& codigo);
    // The preferences again for the last line ("Preferencias").
    void AgregarPreferencias();

    // ---- lines (fila: index in Lineas)
    // "Cantidad no valida" for a quantity of 0 or less or no line.
    bool CambiarCantidadProducto(double cantidad, int fila);
    // Asks for the quantity in the number box, captioned as given.
    bool PedirCantidad(int fila, const QString& titulo = QStringLiteral("Cantidad"));
    bool DescuentoLinea(int fila);
    // The account discount: a percentage, or an amount turned into the percentage of the total.
    bool DescuentoCuenta();
    // A note typed in the grid (at most 100 characters); a stored line's note is stored at once
    // while the account is looked at.
    void EditarDetalle(int fila, const QString& texto);
    // Removes a new line (only while taking products) with its side dishes.
    bool EliminarLinea(int fila);
    // Reprices every line by the list (0: the base prices), in the grid only.
    void AplicarListaPrecio(int lista);
    void CalculoTotalesCuenta(std::optional<Dinero> propina = std::nullopt);

    // ---- saving and the bill
    // Every line as an order line for the store, with the waiter (or the chosen seller).
    QVector<clsComandas> LeerLineasPedido(int vendedor) const;
    // "Grabar": stores the lines with their side dishes (the tickets print). On a refusal or an
    // error the lines stay in the grid and the person is told; true when stored.
    bool GrabarComanda();
    // "Imprimir Cuenta": the pre-bill, at another price list when asked, with nothing written
    // but the print mark.
    void ImprimirPreCuenta();
    // The lines the payment control works from (none for a table without price lists: it reads
    // the stored account).
    QVector<clsComandas> LineasParaPago();
    // Lines taken and not stored yet: closing the screen now would lose them.
    int LineasSinGrabar() const;
    // The payment stored the lines under mesa: the account is that stored one now, its tip kept.
    void LineasGrabadasEn(const QString& mesa);

    // ---- counter, delivery, customer
    void IniciarMostrador();
    // False (nothing changes) when no customer was chosen.
    bool IniciarDomicilio();
    bool AsignarCliente();
    bool AsignarRecomendador();

    // ---- transfers
    void IniciarTrasladoMesa();
    void IniciarTrasladoProductos();
    // A line touched while choosing lines: taken, or let go when it was taken. Only a line with
    // a quantity, touched on the user's own nick or by a user allowed to move lines. True when
    // the choice changed.
    bool ElegirLineaTraslado(int fila, const QString& textoCelda);
    bool Elegida(int fila) const;
    // Moves the whole account to the destination. False when refused (the same table).
    bool TrasladarMesaA(const QString& destino);
    // Moves the chosen lines, asking each quantity. False when refused (the same table, or no
    // line chosen).
    bool TrasladarProductosA(const QString& destino);
    // The text of the hint while lines are chosen.
    QString TextoTraslado() const;
    // How a touch screen moves an account to another table (a long press on it).
    static QString AyudaTraslado();

private:
    Elecciones& e;
    int siguienteFila() const;
    void contarGroupon();
    void anotar(LineaPedido& l, const QString& texto);
    bool agregar(const RegistroProducto& p, bool delPanel);
    bool valida(int fila) const { return fila >= 0 && fila < Lineas.size(); }
};

