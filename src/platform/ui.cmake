# Window and dialog classes of this folder (the ui library).
