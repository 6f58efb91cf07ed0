f'' f"{a}{b}" F'{c}' fR"{d}\n"
