#pragma once
#include <QVariant>
#include <QVector>

// The rows of a read as the engine gave them, kept until a value is asked for: a loop that reads
// a few columns of a wide result, or reads each value once, does not first turn every value into
// a variant of its own. Texts stay in the engine's UTF-8 until then.
class FilasCrudas {
public:
    struct Valor {
        enum Tipo : quint8 { Nulo, Entero, Doble, Texto, Binario, Otro } tipo = Nulo;
        qint64 entero = 0;
        double doble = 0;
        const char* bytes = nullptr;   // Texto and Binario
        qsizetype largo = 0;
    };

    virtual ~FilasCrudas();
    int Filas() const { return m_filas; }
    int Columnas() const { return m_columnas; }
    virtual Valor Leer(int fila, int columna) const = 0;
    // Every value of a row into destino (Columnas() of them), for a loop that looks at each.
    virtual void LeerFila(int fila, Valor* destino) const;

    // Every row as variants, for whoever wants the result whole. A text equal to the one above it
    // in its column is shared, not decoded again.
    QVector<QVariantList> Todas() const;
    // One value into v. A text goes into the text v already holds when nothing else shares it,
    // so that a loop reading row after row does not allocate a text for each.
    virtual void Poner(int fila, int columna, QVariant& v) const;

protected:
    static void PonerEntero(QVariant& v, qint64 x) { v.setValue(qlonglong(x)); }
    static void PonerDoble(QVariant& v, double x) { v.setValue(x); }
    static void PonerTexto(QVariant& v, const char* bytes, qsizetype largo);
    // What Leer gives as Otro: a value only the engine knows how to read.
    virtual QVariant Convertir(int fila, int columna) const;
    int m_filas = 0;
    int m_columnas = 0;
};
