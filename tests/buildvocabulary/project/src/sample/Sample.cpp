// The source file of the sample calls; never compiled.
