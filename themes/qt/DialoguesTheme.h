#pragma once
// The small dialogs of the theme editors: the class given to every element under a heading,
// the source text of a style sheet, and the element editor. The element editor is the least
// the theme editor needs: the element's place in the tree, its kind and its eight
// macro/value pairs as plain fields.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QsciScintilla;
class TElementTheme;

// Class macro name and class name, handed back by OK (Cancel leaves both as they were). A space
// typed into the class name enters "_".
class TFenAssocierClasse : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssocierClasse(QWidget* proprietaire, std::string& macroClasse, std::string& nomClasse);

    QLineEdit* edtNomClasse = nullptr;
    QLineEdit* edtNomMacro = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;

protected:
    bool ValideOk() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    std::string& macro_;
    std::string& nom_;
};

// A style sheet's text (8-bit) in a CSS editor, handed back by OK with CR LF line ends. The
// cursor starts on the first line holding `recherche1`, else `recherche2`, else on line 1.
class TSourceCSS : public plat::TDialogueBase {
    Q_OBJECT
public:
    TSourceCSS(QWidget* proprietaire, std::string& texte, const std::string& recherche1 = {},
               const std::string& recherche2 = {});

    QsciScintilla* memo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;

protected:
    bool ValideOk() override;

private:
    std::string& texte_;
};

class TFenPtesEltTheme : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The element is edited in place by OK; `listes`: families and sub-headings 1 to 4.
    // `fontesModifiees` is set when a font element's family (pair 1) or size (pair 2) changes.
    TFenPtesEltTheme(QWidget* proprietaire, TElementTheme* element, const std::vector<std::vector<std::string>>& listes,
                     bool nouveau, std::uint8_t* fontesModifiees);

    QComboBox* cboGenre = nullptr;
    QComboBox* cboFamille = nullptr;
    QComboBox* cboSousRubrique[4] = {};
    QLineEdit* edtValeurEnClair = nullptr;
    QLineEdit* edtMacro[8] = {};    // pairs 1 to 7, then the class pair
    QLineEdit* edtValeur[8] = {};
    QPushButton* btnOk = nullptr;
    QPushButton* btnCodeCSS = nullptr;
    // The working copy of the theme's style sheets that "Accès au code CSS" edits.
    std::string RepCopieTravail;

    // "Accès au code CSS": the first rule of the working copy that uses the element's macro,
    // edited in the CSS source dialog and written back on OK.
    void btnCodeCSSClick();

protected:
    bool ValideOk() override;

private:
    TElementTheme* element_;
    std::uint8_t* fontesModifiees_;
};
