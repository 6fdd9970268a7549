<?php
// Initialisation de la fiche de saisie rapide.

[Votre code]

VTX_Transmet_ValeursDirectes();
?>
