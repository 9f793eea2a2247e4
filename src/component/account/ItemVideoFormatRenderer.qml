// The video-format rows look as the language rows do.
ItemLanguageRenderer {}
