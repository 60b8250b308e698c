// Anchors the translations library, whose content is the embedded .qm files.
