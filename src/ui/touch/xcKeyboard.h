#pragma once
#include "ui/touch/BotonTactil.h"
#include <QVariantMap>
#include <QWidget>

// Full touch keyboard that inserts nothing itself: every key touched but Shift, Caps and the two
// accents raises TeclaPulsada with its text ("a".."z", "ñ" or capitals, digits, " ", ",", ".",
// "-", "'", "#", "@", "/", "BS" for back-space, "CR" for Enter). Caps lock holds capitals; Shift
// gives the other case to one letter; a letter key shows the case it types. The accent keys ("´" and "¨") mark the next vowel: "´" then "o" is "ó",
// "¨" then "u" is "ü"; a letter that takes no such mark comes out plain, and the accent touched
// again is dropped.
class xcKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit xcKeyboard(QWidget* parent = nullptr);

    bool CapsLock() const { return m_caps; }
    void setCapsLock(bool v);
    bool Shift() const { return m_shift; }
    void setShift(bool v);

    // Saved settings, read and written in the order "CapsLock", "NumLock", "Shift".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap GuardarPropiedades() const;

    // Indicator shown on a key: 0 none yet, else 1 "grey", 2 "red" or 4 "green".
    int Indicador(const QAbstractButton* tecla) const;

    BotonTactil* cmdNumeric[10];
    BotonTactil* cmdAlpha[27];      // 1 "A" .. 26 "Z"; 0 unused
    BotonTactil* cmdShift[2];
    BotonTactil* cmdBackSpace;
    BotonTactil* cmdEnter;
    BotonTactil* cmdSpace;
    BotonTactil* cmdComma;
    BotonTactil* cmdDot;
    BotonTactil* cmdHyphen;
    BotonTactil* cmdApost;
    BotonTactil* cmdNumeral;    // "#"
    BotonTactil* cmdArroba;     // "@"
    BotonTactil* cmdBarra;      // "/"
    BotonTactil* cmdCapsLock;
    BotonTactil* cmdEnie;       // "Ñ"
    BotonTactil* cmdAgudo;      // "´"
    BotonTactil* cmdDieresis;   // "¨"

    // The accent waiting for its vowel: none, u'\u00b4' or u'\u00a8'.
    QChar Acento() const { return m_acento; }

signals:
    void TeclaPulsada(const QString& KeyPressed);
    void PropiedadCambiada(const QString& nombre);

private:
    void letra(const QString& caption);
    void rotular();
    void pulsarShift();
    void pulsarCaps();
    void pulsarAcento(QChar acento);
    void ponerIndicador(BotonTactil* b, int imagen);
    bool m_caps = false;
    bool m_shift = false;
    bool m_numLock = false;
    QChar m_acento;
};
