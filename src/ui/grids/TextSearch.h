#pragma once
#include "data/Recordset.h"
#include "data/cSqlSentence.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class GrillaFlex;
class QLabel;
class QLineEdit;
class QTimer;

// The type-ahead search box: a one-line box with a drop-down list under it. While the person types,
// the box waits 400 ms and then searches what the host loaded: a query with one parameter
// (@Item, given the typed words as a pattern, see PatronParametro), a sentence of SQL parts (one condition per word),
// or a list of texts. The matching rows show in the drop-down; a click or Enter on one raises
// SelectOption with its texts (element 0 is the first field, usually the key).
//
// The box grows down to show its list and raises itself over its neighbours: place it by
// geometry, not in a layout that fixes its height.
class TextSearch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TextSearch(QWidget* padre = nullptr);
    ~TextSearch() override;

    // The list opens on the window instead of growing the box: for a box inside a panel that
    // would cut the list, with neighbours under it the list must not cover. It opens over the
    // box, or under it where the room above is short and more room is below.
    void setListaFlotante(bool flotante) { m_flotante = flotante; }

    bool Enabled() const;
    void setEnabled(bool e);   // the text box only
    // Rows whose field `columna` (from 0) equals the pattern (numbers as whole numbers, texts
    // without case) are painted in that colour (a colour of the settings' kind: 0x00BBGGRR). A
    // first rule with colour 0 switches highlighting off.
    void ResaltarIgualQue(int columna, const QString& patron, quint32 color);
    // The field (from 0) the list filter looks at; several are joined in the order given.
    void setColumnaFiltro(int campo);
    // Width in twips of a field's column (from 0); 0 hides it.
    void setColWidth(int campo, int twips);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    QString Text() const;
    void setText(const QString& t);
    // Stores the row limit; reading gives the rows the list holds now.
    void setNumeroResultados(int n) { m_limite = n; }
    int NumeroResultados() const;
    // The texts of a row of the list (-1: the current one), one per column with the last empty.
    QStringList valor(int fila = -1) const;
    void TextBuscar_KeyPress(int& codigo);

    void CargarConsulta(const QString& consulta) { m_consulta = consulta; }
    void CargarSqlSentence(const cSqlSentence& mSqls) { m_sentencia = mSqls; }
    // Loads an open recordset into the list and closes it (an empty one is left open).
    void CargarRecordSet(Recordset& rs);
    void CargarArray(const QStringList& lista);
    void Limpiar();
    // The text equals a cell of that column (1: the first field or the list's text) of the full
    // list, exactly.
    bool Pertenece(int columna) const;
    void PintarFila(int fila, const QColor& color);
    void setSelLength(double n);

    // Parts, for hosts and tests.
    QLineEdit* TextBuscar() const { return m_texto; }
    GrillaFlex* Tabla1() const { return m_tabla1; }
    GrillaFlex* Tabla2() const { return m_tabla2; }
    QTimer* Temporizador() const { return m_timer; }
    // Runs a search at once, as the typing delay and Enter do.
    void Buscar();

    // The pattern of the typed words, in the order typed, each one looked for as it stands
    // ("50%" finds "50%", not "500"); "%" when nothing was typed.
    static QString PatronParametro(const QString& texto);

signals:
    void SelectOption(QStringList& TextArray);
    void Change(QString& texto);
    void KeyPress(int& KeyAscii);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Resaltado {
        QString patron;
        int columna = -1;
        QColor color;
        bool activo = false;
    };
    QLineEdit* m_texto;
    QLabel* m_imagen;
    GrillaFlex* m_tabla1;
    bool m_flotante = false;
    QPointer<GrillaFlex> m_listaEnVentana;   // m_tabla1 once it lies on the window
    void mostrarFlotante(int ancho, int alto);
    GrillaFlex* m_tabla2;
    QTimer* m_timer;
    int m_limite = 10;
    QString m_caption;
    QVector<std::pair<int, int>> m_anchos{{0, 0}};   // (grid column, twips); entry 0 unused
    QVector<int> m_columnasFiltro{-1};
    bool m_ubicar = true;
    QVector<Resaltado> m_resaltados{Resaltado{}};
    QString m_consulta;
    cSqlSentence m_sentencia;
    bool m_reenviando = false;

    void UbicarControles();
    void BuscarTexto(const QString& t);
    void LlenarResultados(Recordset& rs, GrillaFlex* g);
    void copiarFila(int j);
    void AplicarResaltados();
    void Mostrar();
    void MarcarSeleccion(int fila);
    void pintarFila(int fila, const QBrush& fondo);
    void elegir(int fila);
    void cerrarLista();
    int altoTexto() const;
    int altoFila() const;
    int origenDe(int fila) const;
};
