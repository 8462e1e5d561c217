/*
 * Collects a printout as a sequence of steps and sends them in order. Consecutive Lineas calls
 * merge into one step of following lines, while each Renglon adds a positioned row. EnviarHoja
 * carries the last row's requested and actual heights forward to place the next one.
 */
#include "reports/HojaInforme.h"
#include "printing/Impresora.h"

#include <algorithm>

void HojaInforme::Lineas(const DocumentoPos& d)
{
    // Lines after lines extend the same step; lines after a positioned row start a new one.
    if (!m_pasos.isEmpty() && !m_pasos.last().posicionado)
        m_pasos.last().lineas.Agregar(d);
    else
        m_pasos.append(Paso{false, d, 0, {}});
}

void HojaInforme::Renglon(double y, const QVector<TextoEnHoja>& textos)
{
    m_pasos.append(Paso{true, {}, y, textos});
}

void EnviarHoja(const HojaInforme& hoja, Impresora& p)
{
    bool hubo = false;
    double pedida = 0, puesta = 0;   // height the sheet gave the last row, and where it went
    for (const HojaInforme::Paso& paso : hoja.Pasos()) {
        if (!paso.posicionado) {
            EnviarDocumento(paso.lineas, p);
            continue;
        }
        // Keeps the sheet's distance from the previous row. Example: that row asked for 1000 and
        // went to 1200, so a row asking for 1500 goes to 1700.
        double y = hubo ? puesta + (paso.y - pedida) : paso.y;
        y = std::max(y, p.CurrentY());
        if (p.ScaleHeight() > 0 && y > 0 && y + p.TextHeight() > p.ScaleHeight()) {
            p.NewPage();
            y = 0;
        }
        hubo = true;
        pedida = paso.y;
        puesta = y;
        p.setCurrentY(y);
        p.setCurrentX(0);
        double libre = 0;   // where the next text may start without touching the one before
        for (const TextoEnHoja& t : paso.textos) {
            if (t.texto.isEmpty())
                continue;
            p.setCurrentY(y);
            p.setCurrentX(std::max(libre, t.aDerecha ? t.x - p.TextWidth(t.texto) : t.x));
            p.PrintSeguido(t.texto);
            libre = p.CurrentX() + (t.texto.endsWith(QLatin1Char(' ')) ? 0 : p.AnchoCaracter());
        }
        p.Print();
    }
}
