#pragma once
#include <QCheckBox>

// A check box for the finger. Laid out in a row it may be much wider than its box and caption;
// a plain check box answers only on those, so a touch on the rest of its row, which a person
// takes for the same line, did nothing. This one answers on its whole width.
class CasillaTactil : public QCheckBox {
    Q_OBJECT
public:
    explicit CasillaTactil(const QString& texto, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
