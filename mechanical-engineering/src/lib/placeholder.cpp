// Replaced as the model grows.
