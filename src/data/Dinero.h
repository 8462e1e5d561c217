#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>
#include <compare>
#include <optional>

struct LecturaDinero;

// An amount of money, held exactly in whole centavos (64 bits) whatever the currency's decimals
// are: adding, subtracting and comparing never go through a double. A double appears only where
// an amount meets the outside (a stored column, a factor, a legacy caller), and every step back
// to money names its rounding.
class Dinero {
public:
    // MitadPar: a half to the even neighbour, as billing rounds. MitadArriba: a half away from
    // zero, as number formats round. Truncar: toward zero. Arriba: away from zero, any fraction.
    enum class Redondeo { MitadPar, MitadArriba, Truncar, Arriba };

    // The largest amount the system keeps in one figure (a peso short of a trillion). What a
    // person types is held to the lower LimiteMonto of the one rule for typed amounts
    // (NumeroEntrada.h), so that every amount typed is kept whole.
    static constexpr qint64 MaximoPesos = 999'999'999'999;

    constexpr Dinero() = default;
    static constexpr Dinero DeCentavos(qint64 c) { return Dinero(c); }
    static constexpr Dinero DePesos(qint64 p) { return Dinero(p * 100); }

    // Decimals of the currency: 2 with "Facturacion Decimales" on, 0 otherwise. The one place
    // this rule is written.
    static int Decimales();

    // A value (a stored column, a product of a price and a quantity) at the currency's decimals.
    // Halves are judged on the decimal value the double stands for (2,675 is 2,68 at two
    // decimals), not its binary noise. Not finite: zero.
    static Dinero DeValor(double valor, Redondeo r = Redondeo::MitadPar);
    // The same at the given decimals (0, 1 or 2): a column kept to the centavo whatever the
    // currency says, say.
    static Dinero DeValor(double valor, int decimales, Redondeo r);
    // A billed amount as "Redondear Valores" says: on, down to a multiple of 50 pesos (below
    // zero, to the hundred toward zero); off, to the peso, a half to the even neighbour.
    static Dinero RedondeoValores(double monto);
    // The same with the choice given: a discount goes down to 50 pesos whatever the setting.
    static Dinero RedondeoValores(double monto, bool aCincuenta);
    // A figure that is not money (a quantity, a rate, a unit price kept to 4 decimals, a column on
    // paper) at the given decimals, rounded as asked. Halves are judged on the decimal value the
    // double stands for, as DeValor does; never "-0". Not finite: as it is.
    static double RedondearCifra(double x, int decimales = 0, Redondeo r = Redondeo::MitadPar);
    // A stored money column: numbers, numeric texts ("1.234,50") and null (zero), kept to the
    // centavo.
    static Dinero DeCampo(const QVariant& v);
    // An amount typed or written the Colombian way ("1.234,50", "$ 25.000", "1000.5"), at the
    // currency's decimals; nothing when the text is not a number.
    static std::optional<Dinero> DeTexto(const QString& texto, Redondeo r = Redondeo::MitadPar);

    constexpr qint64 Centavos() const { return m_c; }
    // The amount as a double, for a stored column or a caller that still takes one.
    double Valor() const { return double(m_c) / 100.0; }
    QVariant Campo() const { return QVariant(Valor()); }

    // The amount at the currency's decimals (a no-op with decimals on).
    Dinero Redondeado(Redondeo r = Redondeo::MitadPar) const { return RedondeadoA(decimalesAMultiplo(Decimales()), r); }
    // The amount at a multiple of the given centavos (5000 for the 50-peso rule, 100 for pesos).
    Dinero RedondeadoA(qint64 multiploCentavos, Redondeo r) const;

    // The amount times a quantity, a rate or a share, at the currency's decimals.
    Dinero Por(double factor, Redondeo r = Redondeo::MitadPar) const;
    // A percentage of the amount (19 for 19 %), at the currency's decimals.
    Dinero Porcentaje(double porcentaje, Redondeo r = Redondeo::MitadPar) const { return Por(porcentaje / 100.0, r); }
    // The amount split in shares proportional to the weights, each at the currency's decimals,
    // adding up exactly to the amount (the largest remainders take the leftover units). Weights
    // that sum to zero give equal shares.
    QVector<Dinero> Repartir(const QVector<double>& pesos) const;

    // "1.234,50" at the currency's decimals, or at the given ones; "$1.234,50" with the symbol.
    QString Texto() const { return Texto(Decimales()); }
    QString Texto(int decimales) const;
    QString TextoSimbolo() const { return TextoSimbolo(Decimales()); }
    QString TextoSimbolo(int decimales) const;

    constexpr bool EsCero() const { return m_c == 0; }
    constexpr bool EsNegativo() const { return m_c < 0; }
    constexpr Dinero Abs() const { return Dinero(m_c < 0 ? -m_c : m_c); }

    constexpr Dinero operator-() const { return Dinero(-m_c); }
    constexpr Dinero operator+(Dinero o) const { return Dinero(m_c + o.m_c); }
    constexpr Dinero operator-(Dinero o) const { return Dinero(m_c - o.m_c); }
    constexpr Dinero& operator+=(Dinero o) { m_c += o.m_c; return *this; }
    constexpr Dinero& operator-=(Dinero o) { m_c -= o.m_c; return *this; }
    constexpr auto operator<=>(const Dinero&) const = default;

    // An amount typed at the till ("1.000,50", "1000.5", "$ 25.000"), at the currency's decimals.
    // Empty, letters, zero, negative and amounts past the rule's LimiteMonto are refused with the
    // rule's message.
    static LecturaDinero Leer(const QString& texto);
    // The text of an amount box while it is typed: the whole part grouped by thousands, the
    // decimal comma and at most the currency's decimals kept as typed. Anything else is dropped.
    static QString TextoEnEdicion(const QString& texto);
    // Two amounts kept as doubles (stored columns) are the same money at the currency's decimals.
    static bool MismoMonto(double a, double b) { return DeValor(a) == DeValor(b); }
    // A figure of a record to the centavo, whatever the currency's decimals; an amount already
    // held as money stands as it is (records still moving from doubles read through either).
    static Dinero AlCentavo(double v) { return DeValor(v, 2, Redondeo::MitadPar); }
    static constexpr Dinero AlCentavo(Dinero v) { return v; }

private:
    constexpr explicit Dinero(qint64 c) : m_c(c) {}
    static constexpr qint64 decimalesAMultiplo(int decimales) { return decimales >= 2 ? 1 : decimales == 1 ? 10 : 100; }
    qint64 m_c = 0;
};

// What a typed amount reads as: the amount, or why it is refused.
struct LecturaDinero {
    std::optional<Dinero> Valor;
    QString Error;      // empty when read
    bool Vacia = false; // nothing typed
};

Q_DECLARE_METATYPE(Dinero)
