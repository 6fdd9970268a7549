// Script du plug-in
function pluginPret() { return true; }
