#pragma once
// Find and find-replace on the source memo: non-modal dialogs that search the memo's text from
// its selection, forwards or backwards, optionally by whole word and with letter case, select
// what they find, and replace the found text or every occurrence at once (one undo step).
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QsciScintilla;

class TFenRechercheSource : public plat::TDialogueBase {
    Q_OBJECT
public:
    // With `remplacement`, the replace entry and buttons as well.
    TFenRechercheSource(QsciScintilla* memo, bool remplacement, QWidget* proprietaire = nullptr);

    // Selects the next occurrence from the selection in the chosen direction; false after a
    // message when there is none.
    bool ChercheSuivant();
    // Replaces the selection when it is an occurrence, then selects the next one.
    bool Remplace();
    // Replaces every occurrence of the whole text; the count (a message when none).
    int RemplaceTout();

private:
    // Searches [debut, fin) (backwards when debut > fin); the match's start or -1, its range
    // then in the memo's target.
    long Cherche(long debut, long fin);
    void SignaleIntrouvable();

    QsciScintilla* memo_;

    // The controls, each named after its field.
    QLineEdit* edtCherche;
    QLineEdit* edtRemplace = nullptr;
    QCheckBox* chkMotEntier;
    QCheckBox* chkCasse;
    QRadioButton* rbHaut;
    QRadioButton* rbBas;
    QPushButton* btnSuivant;
    QPushButton* btnRemplace = nullptr;
    QPushButton* btnRemplaceTout = nullptr;
    QPushButton* btnAnnuler;
};
