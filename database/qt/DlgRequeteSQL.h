#pragma once
// "Requête SQL": the free-text editor of one SQL text. The caller's text is shown one line per
// "[CRLF]" part; items of the tree, a sub-formula, a string constant or a sub-query of the
// assistant go in at the caret. OK joins the lines with "[CRLF]", rewrites the typed field
// names of the description (requete_sql::NormaliseNomsChamps) and writes the caller's text.
#include <memory>
#include <string>

#include "platform/qt/DialogueBase.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class QsciScintilla;
class TListeStrings;
class TListeTabStrings;

class TDlgRequeteSQL : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `requete`: the caller's text (in/out). `tables`: the query's tables (";"-separated, " AS "
    // aliases), or null. `typeTraitement`: the screen's step type, -1 when unknown. Options, in
    // order: keywords, other tables and operators, aggregates, flow control, numeric functions.
    TDlgRequeteSQL(QWidget* proprietaire, std::string* requete, bool champsVirtuels, const std::string* tables,
                   int typeTraitement, bool motsCles, bool autresTables, bool agregats, bool controleFlux,
                   bool numeriques);
    ~TDlgRequeteSQL() override;

    // Zones offered to the sub-formula, lent by the caller (before showing).
    void FixeListeZones(TListeTabStrings* zones);

    // Inserts TexteAInserer at the caret (nothing when empty).
    void InsereTexte();
    // Puts the caret at an 8-bit character offset (-1 or past the end: the end); gives it back.
    int PositionneCurseur(int position);
    // The memo's text, 8-bit, lines separated by CR LF.
    std::string TexteMemo() const;
    // The link condition between the query's fields and another table (empty when none).
    std::string DonneConditionLien(const std::string& table) const;

    // Handlers.
    void TWTablesChampsChange();
    void TWTablesChampsDblClick();
    void AjouterClick();
    void btnSousFormule2Click();
    void btnAjouterConstanteChaineClick();
    void btnAssistantRequeteClick();
    void btnOkClick();

    std::string TexteAInserer;
    int PositionCurseur = 0;
    std::string Tables;
    std::unique_ptr<TListeStrings> ChampsTables;
    int TypeTraitement = -1;
    const TListeTabStrings* DonneListeZones() const { return listeZones_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void FormShow();
    void ChargeListeZones();
    QTreeWidgetItem* AjouteGroupe(std::string_view caption);
    // The pending text of a node as a selection or a double-click makes it.
    std::string TexteDuNoeud(const QTreeWidgetItem* noeud) const;

    std::string* requete_;
    TListeTabStrings* listeZones_ = nullptr;
    std::unique_ptr<TListeTabStrings> zonesPossedees_;
    bool listeZonesExterne_ = false;
    bool montre_ = false;

    // The controls, each named after its field.
    QWidget* PanneauGauche = nullptr;
    QTreeWidget* TWTablesChamps = nullptr;
    QPlainTextEdit* MemInfosFonctions = nullptr;
    QPushButton* btnAjouter = nullptr;
    QPushButton* btnSousFormule = nullptr;
    QPushButton* btnAjouterConstanteChaine = nullptr;
    QPushButton* btnAssistantRequete = nullptr;
    QsciScintilla* AdvMemo1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

extern TDlgRequeteSQL* DlgRequeteSQL;
