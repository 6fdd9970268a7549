#pragma once
// The choice of a component: the folders of the program's system and private component folders
// ("Modeles\Systeme\Composants", "Modeles\Prive\Composants"), by name, a name in both folders
// listed twice. OK writes the chosen folder's full path into the caller's text, the private
// folder for a name in both, and closes even with no component to choose (the text untouched);
// Annuler leaves it.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

class TFenChoixComposant : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenChoixComposant(QWidget* proprietaire, std::string& repComposant);

protected:
    bool ValideOk() override;

private:
    std::string& repComposant_;
    std::vector<std::string> chemins_;   // full paths of the component folders, sorted

    // The controls, each named after its field.
    QListWidget* lstComposants = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
