#pragma once
// Find and find-and-replace on a QScintilla memo: searched downwards from the caret, "Texte non
// trouvé" when the text does not occur further down.
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QsciScintilla;

class TFenRechercheMemo : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenRechercheMemo(QWidget* proprietaire, QsciScintilla* memo, bool remplacement);

    // The next occurrence selected; false (and the message) when there is none.
    bool Suivant();
    // Replaces the selected occurrence, then selects the next one.
    void Remplace();
    // Every occurrence from the caret down; the number replaced.
    int RemplaceTout();

private:
    bool Cherche(bool message);
    QsciScintilla* memo_;

    // The controls, each named after its field.
    QLineEdit* edtCherche;
    QLineEdit* edtRemplace = nullptr;   // null without replacement
    QCheckBox* cacCasse;
    QPushButton* btnSuivant;
    QPushButton* btnRemplacer = nullptr;       // null without replacement
    QPushButton* btnRemplacerTout = nullptr;   // null without replacement
};
