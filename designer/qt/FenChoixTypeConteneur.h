#pragma once
// "Choix du type de conteneurs": the kind of a new container zone, among those the window's
// panel kind allows, with the chosen kind's description; "Suivant" keeps its creation code.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFenChoixTypeConteneur : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenChoixTypeConteneur(QWidget* proprietaire, int typeTraitement);
    // Creation code of the chosen kind (the first one until another is chosen).
    std::uint16_t DonneCode() const;

private:
    std::vector<std::uint16_t> codes_;
    std::vector<std::string_view> descriptions_;

    // The controls, each named after its field.
    QListWidget* lstTypes;
    QLabel* lblInfos;
    QPushButton* btnSuivant;
};
