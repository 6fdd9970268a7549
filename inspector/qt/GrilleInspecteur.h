#pragma once
// The inspector's grid: a table model over TModeleInspecteur, the delegate of its cells (text,
// drop-down with or without typing, "..." button) and the view that shows them.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

class TModeleInspecteur;

// Row r of the table is row r of the inspector (the header row is the view's header).
class TModeleGrilleInspecteur : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeleGrilleInspecteur(TModeleInspecteur& modele, QObject* parent = nullptr);

    // Shows the inspector's rows anew.
    void Recharge();
    // The value cell of row r changed outside the view (an editor).
    void CelluleChangee(int r);
    TModeleInspecteur& Inspecteur() const { return modele_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A text equal to the one shown leaves the cell's bytes as they are.
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString TexteValeur(int r) const;

    TModeleInspecteur& modele_;
};

class TDelegueInspecteur : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int CoteBouton = 20;

    explicit TDelegueInspecteur(QObject* parent = nullptr);

    // Where row r's "..." button is drawn inside its cell rectangle.
    static QRect RectangleBouton(const QRect& cellule);
    // Commits and closes the editor being used, if any.
    void ValideEdition();
    // The editor being used (null when no cell is being edited).
    QWidget* EditeurOuvert() const { return editeur_; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editeur, const QModelIndex& index) const override;
    void setModelData(QWidget* editeur, QAbstractItemModel* modele, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editeur, const QModelIndex& index) const override;
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* e, QAbstractItemModel* modele, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    // The "..." button of row r was clicked.
    void BoutonClique(int r);

private:
    mutable QPointer<QWidget> editeur_;
};

// The grid view: columns sized and spans set from the inspector's rows.
class TVueGrilleInspecteur : public QTableView {
    Q_OBJECT
public:
    explicit TVueGrilleInspecteur(QWidget* parent = nullptr);
    // Spans of sections, separators and plain value rows.
    void AppliqueFusions();
    TDelegueInspecteur* Delegue() const { return delegue_; }

private:
    TDelegueInspecteur* delegue_;
};
