#pragma once
// Controls shared by the database dialogs.
// - TEditIdentifiant: a line edit whose typed and pasted characters become the first character
//   of their identifier form (NormaliseIdentifiantMin for table names and aliases,
//   NormaliseIdentifiantMaj for field names); control characters are left out.
// - TEditChiffres: a line edit that keeps only the digits typed or pasted.
// - TGroupeRadio: radio buttons in columns with an item index; ClicUtilisateur fires on a click
//   only, never when the index is set by code.
// - ListeRapport: a report list (whole rows, one selection) for the ordered lists whose rows
//   stay in step with a parallel list of owned records (base/qt/VuesListes.h moves and deletes
//   both).
// - ProposeTexte: fills a box with a proposed text that the user's typing replaces; a later
//   proposal replaces it as long as the user has not edited it.
// - TBoutonsValidation: "OK" and "Annuler", or in a wizard step "Précédent" and "Suivant" in
//   place of "OK"; "Précédent" closes with ResultatAbandon (3).
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

#include <string>
#include <string_view>

class QButtonGroup;
class QLabel;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;

namespace plat {
class TDialogueBase;
}

class TEditIdentifiant : public QLineEdit {
    Q_OBJECT
public:
    enum class Casse { Minuscules, Majuscules };
    explicit TEditIdentifiant(Casse casse, QWidget* parent = nullptr);
};

class TEditChiffres : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditChiffres(QWidget* parent = nullptr);
};

// The identifier form of each character of `texte`, its control characters left out.
QString NormaliseSaisieIdentifiant(const QString& texte, TEditIdentifiant::Casse casse);

class TGroupeRadio : public QWidget {
    Q_OBJECT
public:
    TGroupeRadio(const QStringList& elements, int colonnes, QWidget* parent = nullptr);
    int ItemIndex() const;
    // Checks the item (none for -1) without firing ClicUtilisateur.
    void FixeItemIndex(int indice);
    int Nombre() const;
    QString Element(int indice) const;

signals:
    void ClicUtilisateur(int indice);

private:
    QButtonGroup* groupe_;
};

// Puts the proposed text into the box and selects it, so that what the user types there replaces
// it: on Tab into the box (Qt selects a line edit's text then), and also on the first click into
// it, which would otherwise put the cursor inside the proposal (the click and its drag are taken
// for the selection; later clicks place the cursor as usual), whether the box was reached by Tab
// or by that click. A key pressed in the box ends the wait for that click.
void ProposeTexte(QLineEdit* boite, const QString& texte);
// Whether a proposal may (again) take the box: it is empty, or still shows the last proposal of
// ProposeTexte, unedited by the user.
bool ProposeAVenir(const QLineEdit* boite);

// Gives the box the focus with its whole text selected (a refused entry, to be typed over).
void SelectionneTexte(QLineEdit* boite);

// The name `nom` typed in `boite` for a table (`table`) or a field that had the name `ancien`
// (empty for a new one): when it is an SQL reserved word it did not have already, asks whether to
// keep it; on No the box takes the focus with its text selected. True when the name may be kept.
bool ConfirmeNomReserve(QLineEdit* boite, const std::string& nom, std::string_view ancien, bool table);

// A report list with these column headings.
QTreeWidget* ListeRapport(const QStringList& entetes, QWidget* parent = nullptr);

// The closing buttons of a dialog (a dialog that shows them derives from it). `surPrecedent`
// runs before "Précédent" closes the dialog (the choosers write their texts back then too).
struct TBoutonsValidation {
    QPushButton* btnOK = nullptr;
    QPushButton* btnPrecedent = nullptr;
    QPushButton* btnSuivant = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QHBoxLayout* ligneBoutons = nullptr;
};
TBoutonsValidation CreeBoutonsValidation(plat::TDialogueBase* dialogue, bool assistant,
                                         std::function<void()> surPrecedent = {});

// The information banner of a wizard step: hidden until a text is given.
QLabel* CreeBandeauInfos();
// Shows the banner with the text; nothing for a null pointer.
void AfficheBandeauInfos(QLabel* bandeau, const std::string* texte);

// Takes the controls of a row built at run time off their container at once and destroys them
// once the event being handled is over (one of them may be its sender). Null entries are skipped.
void RetireControles(std::initializer_list<QWidget*> controles);
