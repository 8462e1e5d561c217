#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The CUPS commands the printer layer runs (lpstat, lpoptions, lp) played by small scripts put
// first on the PATH for one test, with the system's printers in use: queues are declared with
// what lpoptions answers for them, and every job lp receives is kept. The PATH and the printer
// choice are restored at the end.
class CupsFalso {
public:
    CupsFalso();
    ~CupsFalso();
    CupsFalso(const CupsFalso&) = delete;
    CupsFalso& operator=(const CupsFalso&) = delete;

    // A queue and lpoptions' words about it, for example
    // "printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=none".
    void Cola(const QString& nombre, const QString& opciones);
    // A raw queue, idle and taking jobs.
    void ColaCruda(const QString& nombre);
    void Predeterminada(const QString& nombre);
    // lp answers with an error (a queue that went away between the question and the job).
    void LpFalla(bool falla = true);
    // The bytes of each job lp took for that queue, in order.
    QList<QByteArray> Trabajos(const QString& cola) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    QStringList m_colas;
    void escribir(const QString& nombre, const QByteArray& contenido, bool ejecutable = false);
};
