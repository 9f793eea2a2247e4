// The boxed look of search fields, the same as that of comment fields.
TextInputCommentSkin {}
