#pragma once
#include <QObject>
#include <QTimer>

// The hidden start-up form: 300 ms after start-up loads it (the log-in screen is up by then)
// it runs the second stage once and goes away.
class frmPreLoad : public QObject {
    Q_OBJECT
public:
    // Loads the form without showing anything; returns at once.
    static void Cargar();

private:
    explicit frmPreLoad(QObject* padre = nullptr);
    void trmPulso_Timer();
    QTimer trmPulso;
    bool m_corriendo = false;
};
