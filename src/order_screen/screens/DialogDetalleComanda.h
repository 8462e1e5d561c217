#pragma once
#include <QDialog>
#include <QVector>

class BotonTactil;
class QPlainTextEdit;

// "Detalles Pedido": one button per preparation preference of the product and of its category;
// each touch adds its text to the note as a new line, "Mas Detalles" adds typed text from the
// on-screen keyboard, "Cargar" hands the note back in detalle.
class DialogDetalleComanda : public QDialog {
    Q_OBJECT
public:
    explicit DialogDetalleComanda(QWidget* parent = nullptr);

    QString NombreProducto;
    QString NombreCategoria;
    QString detalle;

    // Reads the preferences and lays out their buttons; empties the note.
    void Cargar();
    void Preferencia(int indice);
    // Appends typed text to the note (what the keyboard gives back).
    void AgregarTexto(const QString& texto);
    void MasDetalles();
    void CargarDetalle();

    QWidget* frmOpciones;
    QVector<BotonTactil*> CommandDetalle;
    QPlainTextEdit* TextDetalle;
    BotonTactil* cmdDetalles;
    BotonTactil* cmdCargar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void disponer();
};
