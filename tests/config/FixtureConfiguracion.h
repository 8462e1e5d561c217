#pragma once
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "config/ModeloConfiguracion.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"

#include <QVariant>

// A fresh database of each engine with two printers installed and a scripted person.
class PruebaConfiguracion : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // This branch's key and code, as each reload of the settings reads them again.
        dao.setVariable(QStringLiteral("Clave"), QStringLiteral("C1"));
        dao.setVariable(QStringLiteral("Codigo Sucursales y Agencias"), QStringLiteral("S1"));
        VariablesEntorno();
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });   // no sale catalogue to reload unless a test says so
    }
    void TearDown() override
    {
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        PruebaBD::TearDown();
    }

    // What the store holds under a key: the setting's text, or a long text joined.
    QString guardado(const QString& clave) { return dao.getVariable(clave); }
    bool existe(const QString& clave) { return Valor(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre = ?"), {clave}).toInt() > 0; }
    QVariant Valor(const QString& sql, const Parametros& p = {})
    {
        Recordset rs = Conn().Query(sql, p);
        return rs.Eof() ? QVariant() : rs.Field(0);
    }
    int Contar(const QString& sql, const Parametros& p = {}) { return Valor(sql, p).toInt(); }
    void producto(const QString& codigo, const QString& nombre, const QString& categoria, const QString& negocio, int impx = 1)
    {
        Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX) "
                                      "VALUES (?, ?, ?, ?, 10000, ?)"),
                       {codigo, nombre, categoria, negocio, impx});
        Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Categoria, cantidad) VALUES (?, ?, 0, 'Materia Prima', 1)"),
                       {codigo, nombre});
    }

    ImpresorasPrueba impresoras{{QStringLiteral("Caja"), QStringLiteral("Cocina")}};
    PersonaGuionada persona;
    DAO_XX0100 dao;
};

// Points this thread's connection at another terminal's for as long as it lives.
class EnTerminal {
public:
    explicit EnTerminal(clsConnAdmin* c) : m_antes(ConnAdmin) { ConnAdmin = c; }
    ~EnTerminal() { ConnAdmin = m_antes; }
    EnTerminal(const EnTerminal&) = delete;
    EnTerminal& operator=(const EnTerminal&) = delete;
private:
    clsConnAdmin* m_antes;
};
